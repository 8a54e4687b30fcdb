// Smooth seeded value noise in two dimensions, and its fractal sum, for wood and stone.
#pragma once

#include <cmath>
#include <cstdint>

namespace game {

class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // About -1..1, one feature per unit.
    float at(float x, float y) const {
        float fx = std::floor(x), fy = std::floor(y);
        int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        float tx = x - fx, ty = y - fy;
        // Smoothstep weights hide the lattice.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }
    // Sum of `octaves` layers, each twice as fine and half as strong; about -1..1.
    float fractal(float x, float y, int octaves) const;

private:
    float lattice(int x, int y) const {
        uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed_ * 0xCB1AB31Fu;
        h ^= h >> 13;
        h *= 0x5BD1E995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
    }

    uint32_t seed_;
};

}  // namespace game

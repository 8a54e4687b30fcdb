#include "game/art/BoardPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/Mask.h"
#include "game/art/Noise.h"
#include "game/art/Parallel.h"
#include "game/art/Rng.h"

namespace game {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The slow, large-scale part of a material changes little between pixels, so
// it is worked out on a grid this many pixels apart and interpolated.
constexpr int kCoarse = 4;

// A smooth periodic bump: 0 at whole numbers, 1 half way between (close to |sin(π t)|, far cheaper).
float bump(float t) {
    float x = t - std::floor(t);
    return 4 * x * (1 - x);
}

// A material cut: where in the endless material this piece lies, how its wood
// grain is turned and how bright this piece came out.
struct Cut {
    float offsetU = 0, offsetV = 0, brightness = 1;
    float grainCos = 1, grainSin = 0;  // the turn of the wood grain

    static Cut of(float offsetU, float offsetV, float grainAngle, float brightness) {
        return {offsetU, offsetV, brightness, std::cos(grainAngle), std::sin(grainAngle)};
    }
};

class Material {
public:
    Material(const SurfaceLook& look, uint32_t seed) : look_(look), noise_(seed) {}

    // Colours a width × height area, `unit` pixels per square, into `out` at (x0, y0).
    // `cutAt` gives the cut for a position in squares.
    template <class CutAt>
    void paint(Pixmap& out, int x0, int y0, int width, int height, float unit, CutAt cutAt) const {
        int gw = width / kCoarse + 2, gh = height / kCoarse + 2;
        std::vector<float> slow(static_cast<size_t>(gw) * gh);
        for (int gy = 0; gy < gh; ++gy)
            for (int gx = 0; gx < gw; ++gx) {
                float u = (x0 + gx * kCoarse) / unit, v = (y0 + gy * kCoarse) / unit;
                slow[static_cast<size_t>(gy) * gw + gx] = slowPart(u, v, cutAt(u, v));
            }
        for (int y = 0; y < height; ++y) {
            float gyf = static_cast<float>(y) / kCoarse;
            int gy = static_cast<int>(gyf);
            float ty = gyf - gy;
            for (int x = 0; x < width; ++x) {
                float gxf = static_cast<float>(x) / kCoarse;
                int gx = static_cast<int>(gxf);
                float tx = gxf - gx;
                const float* row0 = &slow[static_cast<size_t>(gy) * gw];
                const float* row1 = row0 + gw;
                float top = row0[gx] + (row0[gx + 1] - row0[gx]) * tx;
                float bottom = row1[gx] + (row1[gx + 1] - row1[gx]) * tx;
                float u = (x0 + x + 0.5f) / unit, v = (y0 + y + 0.5f) / unit;
                Color c = finish(u, v, cutAt(u, v), top + (bottom - top) * ty);
                out.set(x0 + x, y0 + y, c.rgba());
            }
        }
    }

private:
    struct Grain {
        float along, across;
    };
    static Grain grainOf(float u, float v, const Cut& cut) {
        u += cut.offsetU;
        v += cut.offsetV;
        return {u * cut.grainCos + v * cut.grainSin, -u * cut.grainSin + v * cut.grainCos};
    }

    float slowPart(float u, float v, const Cut& cut) const {
        switch (look_.kind) {
            case SurfaceLook::Kind::Plain:
                return 0;
            case SurfaceLook::Kind::Wood: {
                // How far the growth rings bend.
                Grain g = grainOf(u, v, cut);
                return noise_.fractal(g.along * 0.9f, g.across * 2.2f, 3) * 1.1f;
            }
            case SurfaceLook::Kind::Marble:
                // Where the veins wander.
                return noise_.fractal((u + cut.offsetU) * 0.9f, (v + cut.offsetV) * 0.9f, 5) * 1.8f;
        }
        return 0;
    }

    Color finish(float u, float v, const Cut& cut, float slow) const {
        switch (look_.kind) {
            case SurfaceLook::Kind::Plain:
                return look_.base.scaled(cut.brightness);
            case SurfaceLook::Kind::Wood: {
                Grain g = grainOf(u, v, cut);
                float ring = bump(g.across * 6.5f + slow);
                ring = ring * ring * ring;
                // Fibres: fine noise stretched along the grain.
                float fibre = noise_.at(g.along * 3.0f + 40, g.across * 90.0f);
                Color c = look_.base.mixed(look_.streak, 0.42f * ring + 0.14f * (fibre + 1) * 0.5f);
                return c.scaled(cut.brightness * (1 + 0.035f * fibre));
            }
            case SurfaceLook::Kind::Marble: {
                float t = (u + cut.offsetU) * 0.55f + (v + cut.offsetV) * 0.35f + slow;
                float d = 1 - bump(t);
                float d2 = d * d, d4 = d2 * d2;
                float vein = 0.5f * d4 * d4 * d4 + 0.2f * d4;
                float cloud = 0.5f + 0.5f * slow / 1.8f;
                Color c = look_.base.mixed(look_.streak, std::min(1.0f, vein + 0.12f * cloud));
                return c.scaled(cut.brightness);
            }
        }
        return look_.base;
    }

    const SurfaceLook& look_;
    Noise noise_;
};

}  // namespace

Pixmap BoardPainter::square(const SurfaceLook& look, int size, uint32_t seed) {
    Rng rng(seed);
    float offsetU = rng.between(0, 50), offsetV = rng.between(0, 50);
    float angle = rng.between(-0.06f, 0.06f), brightness = rng.between(0.96f, 1.04f);
    Cut cut = Cut::of(offsetU, offsetV, angle, brightness);
    Pixmap out(size, size);
    Material(look, seed).paint(out, 0, 0, size, size, static_cast<float>(size), [&](float, float) { return cut; });
    if (look.kind == SurfaceLook::Kind::Plain) return out;
    // A faint darker seam at the tile's edge reads as inlaid squares.
    for (int i = 0; i < size; ++i)
        for (auto [x, y] : {std::pair{i, 0}, std::pair{i, size - 1}, std::pair{0, i}, std::pair{size - 1, i}})
            out.set(x, y, Color::fromRgba(out.at(x, y)).scaled(0.9f).rgba());
    return out;
}

Pixmap BoardPainter::frame(const SurfaceLook& look, int pixelsPerSquare, float borderSquares) {
    const float board = 8, outer = board + 2 * borderSquares;
    int size = static_cast<int>(std::lround(outer * pixelsPerSquare));
    float px = static_cast<float>(size) / outer;  // exact pixels per square after rounding

    // The frame's shape, in squares: a rounded plate around the board's hole.
    Affine toPixels = Affine::scaling(px, px);
    Path plate;
    plate.addRoundedRect(0, 0, outer, outer, borderSquares * 0.45f);
    Mask frameMask = Mask::of(plate.transformed(toPixels), size, size);
    Path hole;
    hole.addRect(borderSquares, borderSquares, borderSquares + board, borderSquares + board);
    frameMask.subtract(Mask::of(hole.transformed(toPixels), size, size));

    Pixmap out(size, size);
    // Wood runs along each side of the frame, as in a mitred frame.
    const Cut along = Cut::of(3, 7, 0, 1), sideways = Cut::of(3, 7, kPi / 2, 1);
    const Material material(look, 0xB0A4D);
    constexpr int kStrips = 8;
    forEachInParallel(kStrips, [&](size_t strip) {
        int top = size * static_cast<int>(strip) / kStrips, bottom = size * static_cast<int>(strip + 1) / kStrips;
        material.paint(out, 0, top, size, bottom - top, px, [&](float u, float v) {
            return std::min(v, outer - v) > std::min(u, outer - u) ? sideways : along;
        });
    });
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float cov = frameMask.at(x, y);
            Color c = Color::fromRgba(out.at(x, y));
            float u = (x + 0.5f) / px, v = (y + 0.5f) / px;
            // Bevel: light falls from the top left on the outer edge and into the inner one.
            float toOuter = std::min({u, v, outer - u, outer - v});
            float toInner = borderSquares - toOuter;
            float bevel = 0.08f * borderSquares;
            if (toOuter < bevel) c = c.scaled((u < outer - v) ? 1.18f : 0.78f);
            if (toInner < bevel && toInner >= 0) c = c.scaled((u > outer - v) ? 1.15f : 0.72f);
            out.set(x, y, cov > 0 ? c.withAlpha(cov).rgba() : 0);
        }
    return out;
}

}  // namespace game

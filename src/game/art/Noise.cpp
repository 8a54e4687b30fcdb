/*
 * Sums noise layers and divides by their total amplitude, so three layers divide by 1.75; octaves
 * must be at least 1.
 */
#include "game/art/Noise.h"

#include <cmath>

namespace game {

float Noise::fractal(float x, float y, int octaves) const {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += at(x, y) * amplitude;
        total += amplitude;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

}  // namespace game

// A 2D affine map, used to place shapes drawn in design units onto a pixel grid.
#pragma once

#include "game/art/Vec2.h"

namespace game {

struct Affine {
    // x' = a·x + c·y + e, y' = b·x + d·y + f
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine translation(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    // This map followed by `next`.
    Affine then(const Affine& next) const {
        return {next.a * a + next.c * b, next.b * a + next.d * b,
                next.a * c + next.c * d, next.b * c + next.d * d,
                next.a * e + next.c * f + next.e, next.b * e + next.d * f + next.f};
    }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    Affine inverse() const {
        float det = a * d - b * c;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
    }
};

}  // namespace game

/*
 * Builds, combines, applies and inverts affine transforms whose bottom row stays 0, 0, 0, 1. The
 * rotation and scale sit in the upper-left 3x3 part and the translation in the last column, so
 * points take all four columns while directions leave out the last. The inverse uses the direction
 * path on its own finished 3x3 part to work out its translation.
 */
#include "runtime/core/Matrix4.h"

#include <cmath>

namespace rt {

// Scale acts first, then rotation, then translation. With no rotation, scale (2, 1, 1) and
// position (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
Matrix4 Matrix4::trs(Vec3 position, const Quaternion& rotation, Vec3 scale) {
    Matrix4 r;
    Vec3 columns[3] = {rotation.rotate({1, 0, 0}) * scale.x, rotation.rotate({0, 1, 0}) * scale.y,
                       rotation.rotate({0, 0, 1}) * scale.z};
    for (int c = 0; c < 3; ++c) {
        r.m[0][c] = columns[c].x;
        r.m[1][c] = columns[c].y;
        r.m[2][c] = columns[c].z;
    }
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    return r;
}

// The right operand acts first: (a * b) applied to a point equals a applied to the result of b.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    }
    return r;
}

Vec3 Matrix4::transformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Matrix4::transformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Inverse of the 3x3 part by cofactors, then the translation; a zero scale gives a zero matrix part.
Matrix4 Matrix4::inverse() const {
    float a = m[0][0], b = m[0][1], c = m[0][2];
    float d = m[1][0], e = m[1][1], f = m[1][2];
    float g = m[2][0], h = m[2][1], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4 r;
    float inv = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[0][1] = (c * h - b * i) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = (c * d - a * f) * inv;
    r.m[2][0] = (d * h - e * g) * inv;
    r.m[2][1] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // Undoing p' = M p + t gives p = M⁻¹ p' - M⁻¹ t, so the 3x3 part must be complete before this
    // call. A scale of 2 with translation 6 inverts to scale 0.5 with translation -3.
    Vec3 t = r.transformVector({m[0][3], m[1][3], m[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

}  // namespace rt

#pragma once
// An affine transform of world space, row-major, acting on column vectors.
#include "runtime/core/Quaternion.h"
#include "runtime/core/Vec3.h"

namespace rt {

struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 trs(Vec3 position, const Quaternion& rotation, Vec3 scale);

    Matrix4 operator*(const Matrix4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Matrix4 inverse() const;
};

}  // namespace rt

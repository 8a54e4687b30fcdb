#pragma once
// A rotation. Euler angles are in degrees and apply about z, then x, then y.
#include "runtime/core/Vec3.h"

namespace rt {

struct Quaternion {
    float w = 1;
    float x = 0;
    float y = 0;
    float z = 0;

    static Quaternion identity() { return {}; }
    static Quaternion euler(Vec3 degrees);
    static Quaternion angleAxis(float degrees, Vec3 axis);

    Quaternion operator*(const Quaternion& o) const;
    Vec3 rotate(Vec3 v) const;
    Quaternion inverse() const { return {w, -x, -y, -z}; }
    // Each angle in [0, 360).
    Vec3 eulerAngles() const;
};

}  // namespace rt

#pragma once
// A half-line from an origin along a unit direction, in world units.
#include "runtime/core/Vec3.h"

namespace rt {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    constexpr Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace rt

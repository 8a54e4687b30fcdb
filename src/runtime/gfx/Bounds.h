#pragma once
// An axis-aligned box in world units: its centre and half its size on each axis.
#include "runtime/core/Vec3.h"

namespace rt {

struct Bounds {
    Vec3 center;
    Vec3 extents;

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool contains(Vec3 p) const {
        Vec3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    // The box around points given one by one.
    void encapsulate(Vec3 p, bool first);
};

inline void Bounds::encapsulate(Vec3 p, bool first) {
    if (first) {
        center = p;
        extents = {};
        return;
    }
    Vec3 a = min(), b = max();
    a = {a.x < p.x ? a.x : p.x, a.y < p.y ? a.y : p.y, a.z < p.z ? a.z : p.z};
    b = {b.x > p.x ? b.x : p.x, b.y > p.y ? b.y : p.y, b.z > p.z ? b.z : p.z};
    center = (a + b) * 0.5f;
    extents = (b - a) * 0.5f;
}

}  // namespace rt

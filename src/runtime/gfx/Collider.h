#pragma once
// Base of the touch and ray-cast areas. A ray hits the nearest enabled collider of an active object.
#include <optional>

#include "runtime/core/Component.h"
#include "runtime/core/Ray.h"
#include "runtime/gfx/Bounds.h"

namespace rt {

class Collider : public Component {
public:
    // Distance along the ray to where it enters the collider, if it does.
    virtual std::optional<float> raycast(const Ray& ray) const = 0;
    // The world box around the collider; zero size while disabled.
    virtual Bounds bounds() const = 0;

protected:
    // The ray against the local box [lo, hi] of this object (zero thickness allowed).
    std::optional<float> raycastLocalBox(const Ray& ray, Vec3 lo, Vec3 hi) const;
    Bounds worldBounds(Vec3 lo, Vec3 hi) const;
};

}  // namespace rt

#pragma once
// A box-shaped touch area in the object's local units.
#include "runtime/gfx/Collider.h"

namespace rt {

class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    std::optional<float> raycast(const Ray& ray) const override {
        return raycastLocalBox(ray, center - size * 0.5f, center + size * 0.5f);
    }
    Bounds bounds() const override { return worldBounds(center - size * 0.5f, center + size * 0.5f); }
};

}  // namespace rt

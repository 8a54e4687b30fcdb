#pragma once
// A flat rectangular touch area in the object's plane, in its local units.
#include "runtime/core/Vec2.h"
#include "runtime/gfx/Collider.h"

namespace rt {

class BoxCollider2D : public Collider {
public:
    Vec2 offset;
    Vec2 size{1, 1};

    std::optional<float> raycast(const Ray& ray) const override { return raycastLocalBox(ray, lo(), hi()); }
    Bounds bounds() const override { return worldBounds(lo(), hi()); }

private:
    Vec3 lo() const { return {offset.x - size.x / 2, offset.y - size.y / 2, 0}; }
    Vec3 hi() const { return {offset.x + size.x / 2, offset.y + size.y / 2, 0}; }
};

}  // namespace rt

#pragma once
// Ray casts against the colliders of the loaded scenes.
#include <optional>

#include "runtime/core/Ray.h"
#include "runtime/core/Vec3.h"

namespace rt {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point;
    float distance = 0;
};

class Physics {
public:
    // The nearest hit within maxDistance; at equal distance the collider made later wins.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance);
};

}  // namespace rt

/*
 * Tests the ray against each enabled collider on active objects in the active scene, then the
 * persistent one, keeping the closest hit so far.
 */
#include "runtime/gfx/Physics.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/gfx/Collider.h"

namespace rt {

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    SceneManager& sm = SceneManager::current();
    for (const Scene* scene : {&sm.activeScene(), &sm.persistentScene()}) {
        for (auto& o : scene->objects()) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components()) {
                auto* collider = dynamic_cast<Collider*>(c.get());
                if (!collider || !collider->enabled()) continue;
                std::optional<float> t = collider->raycast(ray);
                // The distance is the ray's parameter, so it is a world length only for a
                // direction of unit length, as Camera::screenPointToRay gives.
                if (!t || *t > maxDistance) continue;
                // Accepting equality lets the later collider win.
                if (!best || *t <= best->distance) best = RaycastHit{collider, o.get(), ray.pointAt(*t), *t};
            }
        }
    }
    return best;
}

}  // namespace rt

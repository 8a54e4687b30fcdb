/*
 * Converts between world units and screen pixels with the camera's transform and a single scale,
 * and picks the camera in use. The two point conversions mirror each other, with z carried through
 * as unscaled depth.
 */
#include "runtime/gfx/Camera.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Screen.h"

namespace rt {

// Asked several times a frame, so it walks the objects without building a list.
Camera* Camera::main() {
    SceneManager& sm = SceneManager::current();
    Camera* fallback = nullptr;
    for (const Scene* scene : {&sm.activeScene(), &sm.persistentScene()}) {
        for (auto& o : scene->objects()) {
            auto* c = o->getComponent<Camera>();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (o->tag() == "MainCamera") return c;
            // The active scene is walked first, so its untagged camera is preferred to a
            // persistent one.
            if (!fallback) fallback = c;
        }
    }
    return fallback;
}

float Camera::pixelsPerUnit() const {
    // A screen 1000 pixels high with orthographicSize 5 gives 1000 / 10 = 100; a size of zero or
    // less gives 1 instead of dividing by it.
    return orthographicSize > 0 ? static_cast<float>(Screen::height()) / (2 * orthographicSize) : 1.0f;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 local = transform().inverseTransformPoint(world);
    float ppu = pixelsPerUnit();
    return {Screen::width() / 2.0f + local.x * ppu, Screen::height() / 2.0f + local.y * ppu, local.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    float ppu = pixelsPerUnit();
    Vec3 local{(screen.x - Screen::width() / 2.0f) / ppu, (screen.y - Screen::height() / 2.0f) / ppu, screen.z};
    return transform().transformPoint(local);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    // Depth 0 starts the ray in the camera's own plane.
    Vec3 origin = screenToWorldPoint({screen.x, screen.y, 0});
    Vec3 forward = transform().rotation().rotate({0, 0, 1});
    return {origin, forward.normalized()};
}

}  // namespace rt

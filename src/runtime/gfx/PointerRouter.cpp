/*
 * Turns polled input into component hooks. route() finds the object under the pointer, then sends
 * press or drag, release and exit in that order. The pressed and hovered objects are kept between
 * frames as Refs and checked for null before use.
 */
#include "runtime/gfx/PointerRouter.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/InterfaceLayers.h"
#include "runtime/gfx/Physics.h"

namespace rt {

PointerRouter& PointerRouter::current() { return Engine::current().service<PointerRouter>(); }

GameObject* PointerRouter::objectAt(Vec2 screen, Vec3* worldPoint) {
    // Stays zero for an interface hit or a miss.
    if (worldPoint) *worldPoint = {};
    if (GameObject* ui = InterfaceLayers::hitTest(screen, canvasBuffer_, itemBuffer_)) return ui;
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    auto hit = Physics::raycast(camera->screenPointToRay(screen), kReach);
    if (!hit) return nullptr;
    if (worldPoint) *worldPoint = hit->point;
    return hit->gameObject;
}

void PointerRouter::route() {
    Vec2 p = Input::pointerPosition();
    Vec3 worldPoint;
    GameObject* under = objectAt(p, &worldPoint);
    // Carries the previous press position, which a new press replaces below.
    PointerEvent e{p, pressPosition_, worldPoint, under};
    if (Input::pointerDown()) {
        pressPosition_ = p;
        e.pressPosition = p;
        pressed_ = Ref<GameObject>(under);
        if (under) send(*under, &Component::onPointerDown, e);
    } else if (Input::pointerHeld()) {
        if (GameObject* target = pressed_.get()) send(*target, &Component::onPointerDrag, e);
    }
    // Not an else branch, so a press and release within one frame are both delivered.
    if (Input::pointerUp()) {
        if (GameObject* target = pressed_.get()) send(*target, &Component::onPointerUp, e);
        pressed_.reset();
    }
    // The exit follows the release because Button drops its press on exit; sent earlier, it would
    // cancel the click.
    GameObject* left = hovered_.get();
    if (left != under) {
        if (left) send(*left, &Component::onPointerExit, e);
        hovered_ = Ref<GameObject>(under);
    }
}

void PointerRouter::send(GameObject& target, void (Component::*hook)(const PointerEvent&), const PointerEvent& e) {
    // Hooks may add or remove components, so the receivers are copied before any is called.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components()) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        // Asked again for each receiver, since an earlier hook may have disabled it.
        if (c && c->isActiveAndEnabled()) Engine::callHook(*c, "pointer", [&] { (c->*hook)(e); });
    }
}

}  // namespace rt

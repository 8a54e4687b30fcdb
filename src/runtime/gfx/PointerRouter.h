#pragma once
// Delivers the pointer to components, once per frame after input is polled: a press goes to the
// object under the pointer (the topmost interface element, else the nearest world collider on
// the main camera's ray), drags and the release go to the object that was pressed, and an exit
// to the object the pointer has left.
#include <vector>

#include "runtime/core/PointerEvent.h"
#include "runtime/core/Tracked.h"
#include "runtime/gfx/Canvas.h"

namespace rt {

class GameObject;

class PointerRouter {
public:
    // How far a world touch reaches from the camera.
    static constexpr float kReach = 1000;

    static PointerRouter& current();

    void route();
    // What a press at this point would reach.
    GameObject* objectAt(Vec2 screen, Vec3* worldPoint);

private:
    void send(GameObject& target, void (Component::*hook)(const PointerEvent&), const PointerEvent& e);

    Ref<GameObject> pressed_;
    Ref<GameObject> hovered_;
    Vec2 pressPosition_;
    std::vector<Canvas*> canvasBuffer_;
    std::vector<Canvas::Item> itemBuffer_;
};

}  // namespace rt

#pragma once
// What a component learns about the pointer when it is pressed on, dragged over or released from it.
#include "runtime/core/Vec2.h"
#include "runtime/core/Vec3.h"

namespace rt {

class GameObject;

struct PointerEvent {
    Vec2 screenPosition;   // pixels, lower-left origin
    Vec2 pressPosition;    // where the press began
    Vec3 worldPoint;       // where the ray met the collider; zero for interface elements
    GameObject* target = nullptr;  // what is under the pointer now (a drag may have left the pressed object)
};

}  // namespace rt

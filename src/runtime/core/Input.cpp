/*
 * Turns the press and release events of a backend into state that components read during a frame.
 * Held flags last until a release, while down and up flags mark changes and last until the next
 * beginFrame. The backend must therefore call beginFrame before it feeds the events of a new
 * frame. The static readers go through the current engine, so one must exist.
 */
#include "runtime/core/Input.h"

#include <algorithm>

#include "runtime/core/Engine.h"

namespace rt {

namespace {
int index(Key k) { return static_cast<int>(k); }
bool validButton(int button) { return button >= 0 && button < Input::kJoystickButtons; }
}  // namespace

Input& Input::current() { return Engine::current().input(); }

bool Input::key(Key k) { return current().held_[index(k)]; }
bool Input::keyDown(Key k) { return current().down_[index(k)]; }
bool Input::keyUp(Key k) { return current().up_[index(k)]; }
bool Input::control() {
    for (Key k : {Key::LeftControl, Key::RightControl}) {
        // A press and release between two frames leaves key() false but both edges set, so the
        // edges are tested too.
        if (key(k) || keyDown(k) || keyUp(k)) return true;
    }
    return false;
}

bool Input::pointerDown() { return current().pointerDown_; }
bool Input::pointerHeld() { return current().pointerHeld_; }
bool Input::pointerUp() { return current().pointerUp_; }
Vec2 Input::pointerPosition() { return current().pointerPosition_; }

bool Input::controllerConnected() { return current().controller_; }
float Input::axis(Axis a) { return current().axes_[a == Axis::Horizontal ? 0 : 1]; }
bool Input::joystickButtonDown(int button) { return validButton(button) && current().buttonDown_[button]; }

// Clears edges only; held flags, pointer position and axes carry over.
void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = false;
    pointerUp_ = false;
    buttonDown_.fill(false);
}

void Input::pressKey(Key k) {
    // Only a change from released to held counts, so a repeated press while held gives no second
    // edge.
    if (!held_[index(k)]) down_[index(k)] = true;
    held_[index(k)] = true;
}

void Input::releaseKey(Key k) {
    if (held_[index(k)]) up_[index(k)] = true;
    held_[index(k)] = false;
}

void Input::pressPointer(Vec2 position) {
    pointerPosition_ = position;
    if (!pointerHeld_) pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::movePointer(Vec2 position) { pointerPosition_ = position; }

void Input::releasePointer(Vec2 position) {
    pointerPosition_ = position;
    // A release without a press before it moves the pointer but reports no edge.
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::setControllerConnected(bool connected) {
    controller_ = connected;
    // No release may follow a disconnection. A button left held would swallow the edge of its
    // first press after reconnecting, and an axis would keep its last value.
    if (!connected) {
        axes_.fill(0);
        buttonHeld_.fill(false);
    }
}

// Out-of-range values are limited, so 1.2 is stored as 1.
void Input::setAxis(Axis a, float value) { axes_[a == Axis::Horizontal ? 0 : 1] = std::clamp(value, -1.0f, 1.0f); }

void Input::pressJoystickButton(int button) {
    if (!validButton(button)) return;
    if (!buttonHeld_[button]) buttonDown_[button] = true;
    buttonHeld_[button] = true;
}

void Input::releaseJoystickButton(int button) {
    if (validButton(button)) buttonHeld_[button] = false;
}

}  // namespace rt

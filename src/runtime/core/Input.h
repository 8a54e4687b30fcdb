#pragma once
// This frame's input: one pointer (touch or mouse), keys and a game controller.
// Components read it through static calls (Input::keyDown(Key::Back)); backends feed it.
// Screen positions are in pixels from the lower-left corner, y up.
#include <array>

#include "runtime/core/Key.h"
#include "runtime/core/Vec2.h"

namespace rt {

enum class Axis { Horizontal, Vertical };

class Input {
public:
    static bool key(Key k);      // held
    static bool keyDown(Key k);  // went down this frame
    static bool keyUp(Key k);    // went up this frame
    // Either Ctrl key held at some moment of this frame: Ctrl+C pressed and let go between
    // two frames still counts.
    static bool control();

    static bool pointerDown();   // pressed this frame
    static bool pointerHeld();
    static bool pointerUp();     // released this frame
    static Vec2 pointerPosition();

    static bool controllerConnected();
    static float axis(Axis a);   // -1..1; right and up are positive
    static bool joystickButtonDown(int button);

    // Backend side: edges are cleared at the start of each polled frame.
    static Input& current();
    void beginFrame();
    void pressKey(Key k);
    void releaseKey(Key k);
    void pressPointer(Vec2 position);
    void movePointer(Vec2 position);
    void releasePointer(Vec2 position);
    void setControllerConnected(bool connected);
    void setAxis(Axis a, float value);
    void pressJoystickButton(int button);
    void releaseJoystickButton(int button);

    static constexpr int kJoystickButtons = 4;

private:
    static constexpr int kKeys = static_cast<int>(Key::Count);
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
    bool pointerHeld_ = false;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    Vec2 pointerPosition_;
    bool controller_ = false;
    std::array<float, 2> axes_{};
    std::array<bool, kJoystickButtons> buttonHeld_{};
    std::array<bool, kJoystickButtons> buttonDown_{};
};

}  // namespace rt

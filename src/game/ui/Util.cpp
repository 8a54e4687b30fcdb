/*
 * Polls the keyboard and both stick axes on each update and can only clear the shared touch flag,
 * so repeated calls do no harm.
 */
#include "game/ui/Util.h"

#include <cmath>

#include "runtime/core/Input.h"
#include "runtime/platform/Platform.h"

namespace game {

void Util::update() {
    using rt::Input;
    using rt::Key;
    const bool directionKey =
        Input::keyDown(Key::Left) || Input::keyDown(Key::Up) || Input::keyDown(Key::Right) || Input::keyDown(Key::Down);
    // The comparison is strict and ignores the sign: -0.7 counts as pushed, exactly 0.5 does not.
    const bool stickPushed = std::fabs(Input::axis(rt::Axis::Horizontal)) > kAxisDeadZone ||
                             std::fabs(Input::axis(rt::Axis::Vertical)) > kAxisDeadZone;
    if (directionKey || stickPushed) isTouchDetected = false;
}

bool Util::IsKindle() { return rt::Platform::deviceModel().find("Amazon") != std::string::npos; }

}  // namespace game

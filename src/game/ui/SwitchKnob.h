#pragma once
// The knob of an on/off switch: slides to the right while its toggle is on and to the
// left while off, over a tenth of a second on the real clock, so it moves in a paused game too.
#include "game/ui/ToggleButton.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class SwitchKnob : public rt::Component {
public:
    static constexpr double kSlideSeconds = 0.1;

    rt::Ref<ToggleButton> toggle;
    float travel = 0;  // interface units from the centre to either end

    void start() override;
    void update() override;

private:
    float target() const;
};

}  // namespace game

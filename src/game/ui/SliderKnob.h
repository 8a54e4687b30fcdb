#pragma once
// Drawn parts of a slider that follow its value: the knob moves along the track and the
// filled part of the track grows up to it.
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class RectTransform;
class Slider;
}

namespace game {

class SliderKnob : public rt::Component {
public:
    rt::Ref<rt::Slider> slider;
    rt::Ref<rt::RectTransform> fill;  // anchored at the track's left end
    float travel = 0;                 // interface units from the centre to either end

    void update() override;
};

}  // namespace game

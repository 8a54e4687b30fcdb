#pragma once
// Keeps a slider and a stored float in step: reads the value into the slider when
// created and stores every change. A stored value the slider cannot show (NaN, or
// beyond its range) gives the default or the nearest end.
#include <string>

#include "runtime/core/Component.h"

namespace rt {
class Slider;
}

namespace game {

class UIPreferenceSlider : public rt::Component {
public:
    void OnChange(rt::Slider& slider);

    std::string preferenceName;
    float defaultValue = 0;
    float value = 0;
    bool wasInitialized = false;

    void awake() override;
};

}  // namespace game

/*
 * Places the knob and sizes the fill from the slider's value every frame.
 */
#include "game/ui/SliderKnob.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"

namespace game {

void SliderKnob::update() {
    auto* rect = gameObject().getComponent<rt::RectTransform>();
    if (!slider || !rect) return;
    const float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    // Maps 0..1 to -travel..travel: with travel 100, 0.75 gives 50. A knob 40 wide then makes the
    // fill 50 + 100 + 20 = 170.
    rect->anchoredPosition.x = -travel + 2 * travel * t;
    if (fill) fill->sizeDelta.x = rect->anchoredPosition.x + travel + rect->sizeDelta.x / 2;
}

}  // namespace game

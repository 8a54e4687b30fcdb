/*
 * Moves the knob towards the end that matches its toggle, a limited step per frame.
 */
#include "game/ui/SwitchKnob.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/RectTransform.h"

namespace game {

void SwitchKnob::start() {
    // Starts at the right end without sliding.
    if (auto* rect = gameObject().getComponent<rt::RectTransform>()) rect->anchoredPosition.x = target();
}

void SwitchKnob::update() {
    auto* rect = gameObject().getComponent<rt::RectTransform>();
    if (!rect || travel <= 0) return;
    // Full track in kSlideSeconds: travel 20 and a 0.016 s frame give 6.4 units. The clamp below
    // prevents overshoot.
    const float step = static_cast<float>(2 * travel * rt::Time::unscaledDeltaTime() / kSlideSeconds);
    const float goal = target();
    float& x = rect->anchoredPosition.x;
    x = x < goal ? std::min(goal, x + step) : std::max(goal, x - step);
}

float SwitchKnob::target() const { return toggle && toggle->IsOn() ? travel : -travel; }

}  // namespace game

/*
 * Keeps a value inside a range and converts it both ways: to a 0..1 fraction for drawing, and from
 * a pointer position back to a value. User input, setValue and setRange all pass through clamped
 * and the same change test, so listeners hear about real changes alone.
 */
#include "runtime/gfx/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/gfx/RectTransform.h"

namespace rt {

float Slider::clamped(float v) const {
    // The range may run backwards, while std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    float c = clamped(v);
    // Compared after clamping, so dragging on past the end raises no further events.
    if (c == value_) return;
    value_ = c;
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) { value_ = clamped(v); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setRange(float min, float max, bool whole) {
    minValue = min;
    maxValue = max;
    wholeNumbers = whole;
    // Raises onValueChanged if the new range moves the value.
    setValue(value_);
}

void Slider::drawUi(Renderer& renderer, const Rect& screen, float) {
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    float trackH = std::max(2.0f, screen.height / 3);
    Rect track{screen.x, screen.y + (screen.height - trackH) / 2, screen.width, trackH};
    renderer.fillRect(track, color);
    renderer.fillRect({track.x, track.y, track.width * t, track.height}, fillColor);
    float handleW = std::max(4.0f, screen.height * 0.6f);
    // The handle travels the width less its own, staying inside the element: at 200 by 20 it is 12
    // wide and starts at 0 to 188.
    renderer.fillRect({screen.x + t * (screen.width - handleW), screen.y, handleW, screen.height}, handleColor);
}

void Slider::onPointerDown(const PointerEvent& e) { setFromPointer(e.screenPosition); }
void Slider::onPointerDrag(const PointerEvent& e) { setFromPointer(e.screenPosition); }

void Slider::setFromPointer(Vec2 screen) {
    if (!interactable) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    if (r.width <= 0) return;
    float t = std::clamp((screen.x - r.x) / r.width, 0.0f, 1.0f);
    // Works for a reversed range too: from 10 to 0, a quarter of the way gives 7.5.
    setValue(minValue + t * (maxValue - minValue));
}

}  // namespace rt

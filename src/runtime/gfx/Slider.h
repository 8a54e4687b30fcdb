#pragma once
// An interface slider from minValue to maxValue (whole steps when wholeNumbers is set), drawn
// as a track, a fill up to the value and a handle. Pressing or dragging sets the value from the
// pointer's position along the element. A change of value raises onValueChanged.
#include "runtime/core/Color.h"
#include "runtime/core/Event.h"
#include "runtime/gfx/Graphic.h"

namespace rt {

class Slider : public Graphic {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color fillColor{0.35f, 0.65f, 0.95f, 1};
    Color handleColor{1, 1, 1, 1};
    Event<float> onValueChanged;

    Slider() { color = {0.3f, 0.3f, 0.3f, 1}; }

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    // Applies a new range, keeping the value inside it.
    void setRange(float min, float max, bool whole);

    void drawUi(Renderer& renderer, const Rect& screen, float scale) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;

private:
    float clamped(float v) const;
    void setFromPointer(Vec2 screen);

    float value_ = 0;
};

}  // namespace rt

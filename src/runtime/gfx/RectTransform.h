#pragma once
// The rectangle of an interface element, anchored in its parent's rectangle: the anchors
// (0..1 of the parent) give a reference area, anchoredPosition moves the pivot from the anchors'
// reference point and sizeDelta adds to the anchored size. Units are the canvas's.
// The object's local scale scales the element and its children about the pivot.
#include "runtime/core/Component.h"
#include "runtime/core/Vec2.h"
#include "runtime/gfx/UiPlacement.h"

namespace rt {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // Fills the parent's rectangle.
    void stretch();
    // A fixed size, centred on an anchor point of the parent.
    void place(Vec2 anchor, Vec2 position, Vec2 size);

    Rect layoutIn(const Rect& parent) const;
    UiPlacement placeIn(const UiPlacement& parent) const;
    // The canvas above this element, if any.
    Canvas* canvas() const;
    // Pixels on screen; empty when not under a canvas.
    Rect screenRect() const;
    UiPlacement placement() const;
};

}  // namespace rt

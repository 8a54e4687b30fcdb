#pragma once
// The root of an interface layer, drawn above the world over the whole screen. With a reference
// resolution, interface units scale with the screen (matchWidthOrHeight 0 follows the width,
// 1 the height); without one, a unit is a pixel. Higher sortingOrder draws later (on top).
// A Canvas below another one is drawn as a layer of its own over the whole screen.
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/gfx/UiPlacement.h"

namespace rt {

class Graphic;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    float referenceWidth = 0;
    float referenceHeight = 0;
    float matchWidthOrHeight = 0;

    float scaleFactor() const;
    UiPlacement rootPlacement() const;

    struct Item {
        Graphic* graphic;
        Rect screen;
        float scale;
    };
    // The active, enabled graphics of this layer in drawing order (parents before children).
    void collect(std::vector<Item>& out) const;
};

}  // namespace rt

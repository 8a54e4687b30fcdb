#pragma once
// Where an interface element sits: its layout rectangle in its parent's interface units, and
// the mapping of those units to screen pixels (a scale and an offset per axis), which carries
// the canvas scale and every parent's local scale.
#include "runtime/core/Rect.h"
#include "runtime/core/Vec2.h"

namespace rt {

struct UiPlacement {
    Rect layout;
    float scaleX = 1;
    float scaleY = 1;
    float offsetX = 0;
    float offsetY = 0;

    Vec2 toScreen(Vec2 p) const { return {offsetX + scaleX * p.x, offsetY + scaleY * p.y}; }
    Rect screen() const {
        Vec2 a = toScreen(layout.min());
        return {a.x, a.y, scaleX * layout.width, scaleY * layout.height};
    }
};

}  // namespace rt

#include "game/scenes/TurningCanvasFit.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Canvas.h"

namespace game {

void TurningCanvasFit::fit() {
    auto* canvas = gameObject().getComponent<rt::Canvas>();
    if (!canvas) return;
    const float w = static_cast<float>(rt::Screen::width()), h = static_cast<float>(rt::Screen::height());
    const rt::Vec2 design = w > h ? landscape : portrait;
    canvas->referenceWidth = design.x;
    canvas->referenceHeight = design.y;
    // Following the width where the screen is narrower than the design, else the height.
    canvas->matchWidthOrHeight = w * design.y < h * design.x ? 0.0f : 1.0f;
}

}  // namespace game

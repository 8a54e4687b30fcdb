/*
 * Gives the canvas its design size once, then chooses each frame which screen side its scale
 * follows.
 */
#include "game/ui/CanvasFit.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Canvas.h"

namespace game {

void CanvasFit::awake() {
    canvas_ = gameObject().getComponent<rt::Canvas>();
    if (!canvas_) return;
    canvas_->referenceWidth = kDesignWidth;
    canvas_->referenceHeight = kDesignHeight;
    fit();
}

void CanvasFit::update() { fit(); }

void CanvasFit::fit() {
    if (!canvas_) return;
    // Aspect ratios compared by cross-multiplying: a 400 x 800 screen gives 320000 < 360000, so
    // width is matched.
    const bool narrower = rt::Screen::width() * kDesignHeight < rt::Screen::height() * kDesignWidth;
    canvas_->matchWidthOrHeight = narrower ? 0.0f : 1.0f;
}

}  // namespace game

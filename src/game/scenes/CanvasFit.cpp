/*
 * Sets on each update whether the canvas scales by width (0) or by height (1), from the screen's
 * and the reference's aspect ratios.
 */
#include "game/scenes/CanvasFit.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Canvas.h"

namespace game {

void CanvasFit::fit() {
    auto* canvas = gameObject().getComponent<rt::Canvas>();
    if (!canvas || canvas->referenceWidth <= 0 || canvas->referenceHeight <= 0) return;
    const float screenAspect = static_cast<float>(rt::Screen::width()) / static_cast<float>(rt::Screen::height());
    // For a 450 by 800 reference (0.5625), a 1080 by 2400 screen (0.45) follows the width and an
    // 800 by 600 one (1.33) the height.
    canvas->matchWidthOrHeight = screenAspect < canvas->referenceWidth / canvas->referenceHeight ? 0.0f : 1.0f;
}

}  // namespace game

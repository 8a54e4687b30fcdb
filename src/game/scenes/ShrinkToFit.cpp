/*
 * Measures the canvas afresh on each call, so a turned screen needs no event of its own.
 */
#include "game/scenes/ShrinkToFit.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/RectTransform.h"

namespace game {

void ShrinkToFit::fit() {
    auto* rect = gameObject().getComponent<rt::RectTransform>();
    rt::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || rect->sizeDelta.x <= 0 || rect->sizeDelta.y <= 0) return;
    const rt::Rect room = canvas->rootPlacement().layout;
    // A 400 by 600 panel with margin 12 on an 800 by 450 canvas gets min(1, 1.94, 0.71) = 0.71.
    const float scale = std::min({1.0f, (room.width - 2 * margin) / rect->sizeDelta.x,
                                  (room.height - 2 * margin) / rect->sizeDelta.y});
    transform().setLocalScale({scale, scale, 1});
}

}  // namespace game

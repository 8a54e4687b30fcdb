/*
 * Turns pointer hooks into clicks: a press saves the graphic's colour and tints it, and release()
 * puts it back whether the press ends by letting go, leaving or disabling.
 */
#include "runtime/gfx/Button.h"

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Graphic.h"
#include "runtime/gfx/RectTransform.h"

namespace rt {

void Button::onPointerDown(const PointerEvent&) {
    // Ignoring a second press keeps the tinted colour from being saved as the resting one.
    if (!interactable || pressed_) return;
    pressed_ = true;
    if (auto* image = gameObject().getComponent<Graphic>()) {
        restColor_ = image->color;
        image->color = restColor_ * pressedTint;
    }
}

void Button::onPointerUp(const PointerEvent& e) {
    if (!pressed_) return;
    // Ends the press before onClick runs, so a handler that disables this button finds nothing to
    // undo.
    release();
    auto* rt = gameObject().getComponent<RectTransform>();
    if (interactable && rt && rt->screenRect().contains(e.screenPosition)) onClick.invoke();
}

void Button::onPointerExit(const PointerEvent&) { release(); }

void Button::onDisable() { release(); }

void Button::release() {
    if (!pressed_) return;
    pressed_ = false;
    if (auto* image = gameObject().getComponent<Graphic>()) image->color = restColor_;
}

}  // namespace rt

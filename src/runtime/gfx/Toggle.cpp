/*
 * Switches between on and off by a press and release on the element or by code, with both routes
 * meeting in apply. There the group may refuse a switch-off, the check graphic is updated, and the
 * group hears of a switch-on before the toggle's own listeners.
 */
#include "runtime/gfx/Toggle.h"
#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/gfx/ToggleGroup.h"

namespace rt {

void Toggle::setIsOn(bool on) { apply(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::setGroup(ToggleGroup* group) {
    // Leaves the old group first, so the toggle is never a member of two.
    if (group_) group_->remove(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->add(*this);
        if (isOn_) group->turnedOn(*this, false);
    }
}

void Toggle::apply(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // Without allowSwitchOff, the last toggle that is on stays on: the call ends with no change
    // and no event.
    if (!on && g && !g->allowSwitchOff && isOn_ && !g->anyOtherOn(*this)) return;
    // Done before the equality test, so setting the current state again still brings the graphic
    // into line.
    if (graphic) graphic->setActive(on);
    if (on == isOn_) return;
    // Stored before anyone is told, so a listener reads the new state.
    isOn_ = on;
    if (on && g) g->turnedOn(*this, notify);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::drawUi(Renderer& renderer, const Rect& screen, float) {
    float side = std::min(screen.width, screen.height);
    Rect box{screen.x + (screen.width - side) / 2, screen.y + (screen.height - side) / 2, side, side};
    renderer.fillRect(box, color);
    if (isOn_) {
        float inset = side * 0.2f;
        renderer.fillRect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset}, checkColor);
    }
}

void Toggle::onPointerDown(const PointerEvent&) { pressed_ = interactable; }

void Toggle::onPointerUp(const PointerEvent& e) {
    if (!pressed_) return;
    pressed_ = false;
    auto* rt = gameObject().getComponent<RectTransform>();
    // Releasing outside the element cancels the press.
    if (interactable && rt && rt->screenRect().contains(e.screenPosition)) setIsOn(!isOn_);
}

void Toggle::onDestroy() {
    if (group_) group_->remove(*this);
}

}  // namespace rt

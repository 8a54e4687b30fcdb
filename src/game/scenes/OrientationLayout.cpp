/*
 * Stores two placements per element and applies the whole list in update when the orientation
 * differs from the one last applied.
 */
#include "game/scenes/OrientationLayout.h"

#include "runtime/core/Screen.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {

// Keeps a bare pointer, so the element must live as long as this component updates.
void OrientationLayout::add(rt::RectTransform& element, Placement portrait, Placement landscape) {
    entries_.push_back({&element, portrait, landscape});
    // Makes the next update place everything again, even if the screen has not turned.
    appliedFor_ = -1;
}

void OrientationLayout::update() {
    const bool landscape = rt::Screen::landscape();
    if (appliedFor_ != static_cast<int>(landscape)) apply(landscape);
}

void OrientationLayout::apply(bool landscape) {
    for (Entry& e : entries_) {
        const Placement& p = landscape ? e.landscape : e.portrait;
        e.element->place(p.anchor, p.position, p.size);
        if (auto* label = p.fontSize > 0 ? e.element->gameObject().getComponent<rt::Text>() : nullptr) {
            label->fontSize = p.fontSize;
        }
    }
    appliedFor_ = static_cast<int>(landscape);
}

}  // namespace game

/*
 * Finds, adds and switches member toggles through Ref handles that may be empty, so a handle is
 * tested before its toggle is used. remove drops empty handles too.
 */
#include "runtime/gfx/ToggleGroup.h"

#include <algorithm>

#include "runtime/gfx/Toggle.h"

namespace rt {

bool ToggleGroup::anyTogglesOn() const { return activeToggle() != nullptr; }

Toggle* ToggleGroup::activeToggle() const {
    for (auto& t : toggles_) {
        if (t && t->isOn()) return t.get();
    }
    return nullptr;
}

bool ToggleGroup::anyOtherOn(const Toggle& t) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r && r.get() != &t && r->isOn(); });
}

void ToggleGroup::add(Toggle& t) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r == &t; })) {
        toggles_.emplace_back(&t);
    }
}

void ToggleGroup::remove(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r == &t; });
}

void ToggleGroup::turnedOn(Toggle& t, bool notify) {
    // The loop walks a copy, so members added or removed while apply runs can't invalidate the
    // iteration.
    auto others = toggles_;
    for (auto& r : others) {
        if (r && r.get() != &t && r->isOn()) r->apply(false, notify);
    }
}

}  // namespace rt

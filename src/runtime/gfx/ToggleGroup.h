/*
 * Holds a list of toggles and answers which is on; Toggle, as a friend, can reach the private
 * methods that change the list.
 */
#pragma once
// Keeps at most one of its toggles on.
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    Toggle* activeToggle() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void add(Toggle& t);
    void remove(Toggle& t);
    void turnedOn(Toggle& t, bool notify);
    bool anyOtherOn(const Toggle& t) const;

    // Entries may be empty, so users of toggles() must test each one.
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace rt

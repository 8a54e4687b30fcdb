/*
 * Keeps a flat list of named calls with due times on the game clock and fires them from run.
 * Cancelling just sets a flag, and entries are erased only at the end of run, so the indices
 * gathered in due_ stay valid while calls schedule or cancel others.
 */
#include "runtime/core/TimedCalls.h"

#include <algorithm>

#include "runtime/core/Component.h"
#include "runtime/core/Time.h"

namespace rt {

void TimedCalls::schedule(Component& owner, std::string name, double delaySeconds) {
    double due = Time::time() + std::max(0.0, delaySeconds);
    calls_.push_back({Ref<Component>(&owner), &owner, std::move(name), due, Time::frameCount(), nextSequence_++, false});
}

void TimedCalls::cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_) {
        if (c.ownerAddress == &owner && c.name == name) c.cancelled = true;
    }
}

void TimedCalls::cancelAll(const Component& owner) {
    for (auto& c : calls_) {
        if (c.ownerAddress == &owner) c.cancelled = true;
    }
}

bool TimedCalls::isPending(const Component& owner, std::string_view name) const {
    // The live test is needed beside the address, since a new component may sit where a destroyed
    // one was.
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return live(c) && c.ownerAddress == &owner && c.name == name; });
}

bool TimedCalls::isPending(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return live(c) && c.ownerAddress == &owner; });
}

void TimedCalls::run() {
    double now = Time::time() + Time::kClockSlack;
    long frame = Time::frameCount();
    due_.clear();
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        // The frame test holds back calls scheduled during this frame, even with zero delay.
        if (live(c) && c.frame < frame && c.due <= now) due_.push_back(i);
    }
    std::sort(due_.begin(), due_.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].sequence < calls_[b].sequence;
    });
    // A call may schedule more (appended) or cancel others (flagged), so entries are read by index.
    for (size_t i : due_) {
        // An earlier call in this loop may have cancelled this one or destroyed its owner.
        if (!live(calls_[i])) continue;
        // Flagged before the call, so isPending no longer counts it while it runs and the final
        // sweep drops it.
        calls_[i].cancelled = true;
        Component* owner = calls_[i].owner.get();
        // Copied because a schedule inside the call can reallocate calls_.
        std::string name = calls_[i].name;
        owner->call(name);
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [&](const Call& c) { return !live(c); }), calls_.end());
}

}  // namespace rt

/*
 * Runs a state machine whose states are clips posed by a fraction from 0 to 1. update tries
 * transitions in the order they were added and takes at most one, then advances the playing clip
 * in the same call. Triggers stay set until a transition uses them or they are reset.
 */
#include "runtime/gfx/Animator.h"

#include <algorithm>

#include "runtime/core/Time.h"

namespace rt {

void Animator::addState(std::string name, Clip clip) { states_[std::move(name)] = std::move(clip); }

void Animator::onTrigger(std::string trigger, std::string state) {
    transitions_.push_back({std::move(trigger), true, true, std::move(state)});
}

void Animator::whenBool(std::string name, bool value, std::string state) {
    transitions_.push_back({std::move(name), false, value, std::move(state)});
}

void Animator::setInitialState(std::string_view state) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    current_ = it->first;
    // The initial state is shown at its end pose without playing, so its finished callback is not
    // run.
    playing_ = false;
    if (it->second.pose) it->second.pose(1);
}

void Animator::setTrigger(std::string_view name) {
    // Setting a trigger twice before it is used counts once.
    if (!isTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) { std::erase(triggers_, std::string(name)); }

bool Animator::isTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::setBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        bools_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::enter(const std::string& state) {
    current_ = state;
    elapsed_ = 0;
    playing_ = true;
    const Clip& clip = states_[state];
    if (clip.pose) clip.pose(0);
}

// A trigger may re-enter the current state; a boolean only leads into another one.
void Animator::update() {
    for (const Transition& t : transitions_) {
        // Skipped before the trigger is used up, so a missing state leaves it set.
        if (!states_.count(t.state)) continue;
        if (t.isTrigger) {
            if (!isTriggerSet(t.parameter)) continue;
            resetTrigger(t.parameter);
        } else if (getBool(t.parameter) != t.value || current_ == t.state) {
            continue;
        }
        enter(t.state);
        break;
    }
    if (!playing_) return;
    Clip& clip = states_[current_];
    elapsed_ += useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A clip without length ends on its first update, which also keeps the division below from
    // dividing by 0. At 0.25 s of a 0.5 s clip the pose is 0.5.
    bool done = clip.seconds <= 0 || elapsed_ + Time::kClockSlack >= clip.seconds;
    if (clip.pose) clip.pose(done ? 1.0f : static_cast<float>(elapsed_ / clip.seconds));
    if (!done) return;
    // Cleared before the callback, so finished runs once per entry into the state.
    playing_ = false;
    if (clip.finished) clip.finished();
}

}  // namespace rt

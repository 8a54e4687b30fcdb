#pragma once
// A small animation controller driven by named triggers and booleans. The code defines states
// (a clip: a duration, a pose for progress 0..1 and an optional end action) and transitions
// into them from any state: on a trigger (which is consumed) or when a boolean takes a value.
// Each frame the first matching transition is taken, then the current clip advances.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Component.h"

namespace rt {

class Animator : public Component {
public:
    struct Clip {
        double seconds = 0;
        std::function<void(float progress)> pose;
        std::function<void()> finished;
    };

    bool useRealTime = false;

    void addState(std::string name, Clip clip);
    void onTrigger(std::string trigger, std::string state);
    void whenBool(std::string name, bool value, std::string state);
    // Starts in this state (shown at progress 1) without playing it.
    void setInitialState(std::string_view state);

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }

    void update() override;

private:
    struct Transition {
        std::string parameter;
        bool isTrigger;
        bool value;
        std::string state;
    };
    void enter(const std::string& state);

    std::map<std::string, Clip, std::less<>> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<std::string> triggers_;
    std::string current_;
    double elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace rt

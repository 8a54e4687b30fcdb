#pragma once
// Timed calls of components' own operations by name, on the game clock.
// Scheduling never replaces a pending call of the same name; each one runs once.
// A call scheduled with zero delay runs on the next frame.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Tracked.h"

namespace rt {

class Component;

class TimedCalls {
public:
    void schedule(Component& owner, std::string name, double delaySeconds);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool isPending(const Component& owner, std::string_view name) const;
    bool isPending(const Component& owner) const;

    // Runs every call that is due, earliest first (scheduling order among equals).
    void run();

private:
    struct Call {
        Ref<Component> owner;
        const Component* ownerAddress;
        std::string name;
        double due;
        long frame;
        long sequence;
        bool cancelled;
    };
    bool live(const Call& c) const { return !c.cancelled && c.owner; }

    std::vector<Call> calls_;
    std::vector<size_t> due_;
    long nextSequence_ = 0;
};

}  // namespace rt

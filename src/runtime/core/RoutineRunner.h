#pragma once
// Keeps the running routines and advances each one whose wait is over, once per frame.
// A routine belongs to a component (or to nobody) and ends with it.
#include <vector>

#include "runtime/core/Routine.h"
#include "runtime/core/Tracked.h"

namespace rt {

class Component;

using RoutineId = long;

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait; 0 if it ended there.
    RoutineId start(Routine routine, Component* owner);
    void stop(RoutineId id);
    void stopAll(const Component* owner);
    bool isRunning(RoutineId id) const;
    int count() const;

    void run();

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Ref<Component> owner;
        bool owned;
        bool stopped;
    };
    bool ownerGone(const Entry& e) const { return e.owned && !e.owner; }
    void sweep();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int running_ = 0;  // nesting of resumptions; handles are destroyed only outside them
};

}  // namespace rt

/*
 * Starts routines, resumes the ready ones and frees those that ended, were stopped or lost their
 * owner. Ending a routine only marks it or leaves it to be noticed; the sweep destroys frames once
 * no resumption is in progress. This lets a routine stop itself or start others while it runs.
 */
#include "runtime/core/RoutineRunner.h"

#include <algorithm>

#include "runtime/core/Component.h"

namespace rt {

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineId RoutineRunner::start(Routine routine, Component* owner) {
    // The local handle stays usable even if the routine starts others and the entries move in
    // memory.
    Routine::Handle h = routine.release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    entries_.push_back({id, h, Ref<Component>(owner), owner != nullptr, false});
    ++running_;
    Routine::resume(h);
    --running_;
    if (h.done()) {
        stop(id);
        // Skipped when called from inside another routine; the outermost run or start then sweeps.
        if (running_ == 0) sweep();
        return 0;
    }
    return id;
}

void RoutineRunner::stop(RoutineId id) {
    for (auto& e : entries_) {
        // The frame lives on until the next sweep, since this may be called by the very routine
        // being stopped.
        if (e.id == id) e.stopped = true;
    }
}

void RoutineRunner::stopAll(const Component* owner) {
    for (auto& e : entries_) {
        // The owned flag keeps a null argument from matching routines started without an owner.
        if (e.owned && e.owner.get() == owner) e.stopped = true;
    }
}

bool RoutineRunner::isRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.id == id && !e.stopped && !e.handle.done() && !ownerGone(e);
    });
}

int RoutineRunner::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.stopped && !e.handle.done() && !ownerGone(e);
    }));
}

// Routines started during this run already ran up to their first wait; they wait for the next.
void RoutineRunner::run() {
    ++running_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // Reads entries by index because a resumed routine may append and reallocate the vector.
        // Nothing is erased meanwhile, as the sweep waits for the nesting count to reach zero.
        Routine::Handle h = entries_[i].handle;
        if (entries_[i].stopped || ownerGone(entries_[i]) || h.done()) continue;
        if (Routine::ready(h)) Routine::resume(h);
    }
    --running_;
    if (running_ == 0) sweep();
}

void RoutineRunner::sweep() {
    for (auto& e : entries_) {
        if (e.stopped || ownerGone(e) || e.handle.done()) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

}  // namespace rt

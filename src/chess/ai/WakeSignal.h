#pragma once
// Lets threads sleep until the state that a lock guards has changed, without a
// mutex of its own: a condition variable would make every woken thread take
// its mutex in turn before it may even try for the lock. The state's changes
// and the signal's notifications are made under that lock; a waiter reads the
// signal under it too, then releases it and sleeps until the signal moves.
#include <atomic>
#include <cstdint>

namespace chess {

class WakeSignal {
public:
    uint32_t current() const { return _epoch.load(std::memory_order_relaxed); }
    void wait(uint32_t seen) const { _epoch.wait(seen, std::memory_order_relaxed); }

    void notifyOne() {
        _epoch.fetch_add(1, std::memory_order_relaxed);
        _epoch.notify_one();
    }
    void notifyAll() {
        _epoch.fetch_add(1, std::memory_order_relaxed);
        _epoch.notify_all();
    }

private:
    std::atomic<uint32_t> _epoch{0};
};

}  // namespace chess

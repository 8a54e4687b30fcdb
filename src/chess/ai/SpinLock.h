#pragma once
// The root search's lock: its critical sections last well under a microsecond
// while fifteen threads contend for it, and waking a thread that slept on a
// mutex costs far more than that. A waiter spins on a read of the flag, and
// yields the processor only after a long spin.
#include <atomic>
#include <thread>

namespace chess {

class SpinLock {
public:
    void lock() {
        while (_held.exchange(true, std::memory_order_acquire)) {
            for (int spins = 0; _held.load(std::memory_order_relaxed); ++spins) {
                if (spins < kSpinsBeforeYield) {
                    pause();
                } else {
                    std::this_thread::yield();
                }
            }
        }
    }
    void unlock() { _held.store(false, std::memory_order_release); }

private:
    static constexpr int kSpinsBeforeYield = 512;

    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
        asm volatile("yield");
#endif
    }

    std::atomic<bool> _held{false};
};

}  // namespace chess

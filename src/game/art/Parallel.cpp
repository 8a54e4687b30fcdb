/*
 * Threads share one atomic counter and each takes the next index when it is free, so long and
 * short jobs balance out.
 */
#include "game/art/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace game {

void forEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    size_t threads = std::min<size_t>({count, std::max(1u, std::thread::hardware_concurrency()), 8});
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<size_t> next{0};
    auto drain = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    // Declared after the counter, so the threads join before it is destroyed.
    std::vector<std::jthread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(drain);
    drain();
}

}  // namespace game

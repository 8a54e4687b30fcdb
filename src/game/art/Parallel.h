// Runs independent pieces of generation work on several cores.
#pragma once

#include <cstddef>
#include <functional>

namespace game {

// Calls work(i) for every i below count, spread over the machine's cores, and
// returns when all calls have finished. The calls must not depend on each other.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace game

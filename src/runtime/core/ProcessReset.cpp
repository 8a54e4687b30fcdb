/*
 * Collects reset functions and runs them in registration order; the list is created on first use,
 * so static initialisers can register safely.
 */
#include "runtime/core/ProcessReset.h"

#include <vector>

namespace rt {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

bool ProcessReset::add(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void ProcessReset::resetAll() {
    for (auto& r : resets()) r();
}

}  // namespace rt

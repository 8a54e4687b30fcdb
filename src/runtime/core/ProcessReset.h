#pragma once
// Process-wide state (singletons' instances, static flags) registers how to return to its start;
// test fixtures call resetAll so that every test begins as a fresh run would.
#include <functional>

namespace rt {

class ProcessReset {
public:
    // Returns true so that it can initialise a static: static bool r = ProcessReset::add(...);
    static bool add(std::function<void()> reset);
    static void resetAll();
};

}  // namespace rt

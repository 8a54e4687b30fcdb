#pragma once
// The process-wide random source for what the game does not need to repeat (cache-busting
// numbers, simulated network luck). Tests seed it to make a run repeat exactly.
#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    static void seed(std::uint64_t seed);
    static int range(int low, int high);  // both ends included
    static double unit();                 // in [0, 1)

private:
    static std::mt19937_64& engine();
};

}  // namespace rt

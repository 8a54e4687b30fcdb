/*
 * Draws numbers from one shared generator, seeded from the system on first use; reseeding restarts
 * its sequence.
 */
#include "runtime/core/Random.h"

namespace rt {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}

void Random::seed(std::uint64_t seed) { engine().seed(seed); }

// The low end must not exceed the high end.
int Random::range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine()); }

double Random::unit() { return std::uniform_real_distribution<double>(0, 1)(engine()); }

}  // namespace rt

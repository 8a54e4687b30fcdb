#pragma once
// Counts and percentages written for a player: thousands grouped with commas.
#include <cstdint>
#include <string>

namespace game {

class NumberText {
public:
    // "{0:n0}": 12345 -> "12,345".
    static std::string grouped(std::int64_t value);
    // "n2" of part * 100 / whole, rounded half away from zero: 2 of 3 -> "66.67".
    // For part >= 0 and whole > 0.
    static std::string percentN2(std::int64_t part, std::int64_t whole);
};

}  // namespace game

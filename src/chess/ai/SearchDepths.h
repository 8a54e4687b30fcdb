#pragma once
// The computer's search depths at each difficulty, 1 (easiest) to 5: the game's
// levels and the UCI engine's Level option read the same table.
#include <array>
#include <cstdint>

namespace chess {

struct SearchDepths {
    static constexpr int kEasiestLevel = 1;
    static constexpr int kHardestLevel = 5;
    // By level - 1. The endgame depth is not part of a level.
    static constexpr std::array<uint8_t, 5> kWeak{1, 2, 3, 4, 4};
    static constexpr std::array<uint8_t, 5> kStrong{0, 2, 4, 4, 5};
};

}  // namespace chess

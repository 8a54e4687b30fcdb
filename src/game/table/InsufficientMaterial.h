#pragma once
// The material rule of the end-of-game check: whether the pieces left on the
// board can no longer decide the game. Kings are ignored; any pawn, rook or
// queen keeps the game going. A draw is kings with at most one knight or
// bishop in total, or kings with bishops only, all on squares of one colour.
#include <cstdint>
#include <vector>

namespace game {

class InsufficientMaterial {
public:
    // `squares` holds the piece codes row by row, `boardWidth` per row.
    static bool isDraw(const std::vector<std::int8_t>& squares, int boardWidth);
};

}  // namespace game

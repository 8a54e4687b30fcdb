#pragma once
// The hypothetical moves of one piece kind from one square, with the
// piece-square gain of reaching each target.
#include <cstdint>
#include <vector>

namespace chess {

class cgMoveSet {
public:
    // Kind codes: 1 white pawn, -1 black pawn, 2 rook, 3 knight, 4 bishop,
    // 5 queen, 6 king; only pawns have a colour.
    cgMoveSet(const std::vector<int>& movesp, uint8_t fromp, int8_t typesp);

    uint8_t from;
    // Targets and markers (-1, -2). Kept 16 bits wide: board squares above 127
    // would read as markers if narrowed to a signed byte.
    std::vector<int16_t> moves;
    int8_t type;
    std::vector<int8_t> positionalValues;

private:
    int8_t _findPositionalValueAt(int at) const;
};

}  // namespace chess

#pragma once
// The en passant rule, written once for the legal moves, the fast path and FEN:
// a pawn's double step leaves the square it passed as the target on which an
// enemy pawn may take it, on the next move only.
#include <cstdint>
#include <cstdlib>

#include "chess/rules/ChessTypes.h"

namespace chess {

struct EnPassantRule {
    uint8_t doubleStep;  // a double step's length in squares: two rows
    uint8_t halfway;     // the first square of the board's lower half, where White's pawns start
    uint8_t width;

    // The square a move from `from` to `to` passed, when the code now on `to`
    // is a pawn's and the move was a double step; otherwise `none`.
    uint8_t passedSquare(int8_t arrived, uint8_t from, uint8_t to, uint8_t none) const {
        if (kindOf(arrived) != Piece::Pawn || std::abs(from - to) != doubleStep) return none;
        return static_cast<uint8_t>(from < halfway ? from + width : from - width);
    }
};

}  // namespace chess

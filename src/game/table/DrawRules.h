#pragma once
// The draws that end a game besides stalemate and bare material: the same position
// for the third time (same pieces, side to move, castling and en passant rights), and
// fifty moves by each side without a pawn move or a capture.
#include <cstddef>

namespace chess {
class cgBoard;
}

namespace game {

class DrawRules {
public:
    enum class Draw { None, Repetition, FiftyMoves };

    static constexpr int kRepetitions = 3;
    static constexpr int kQuietHalfMoves = 100;

    // Judges the position the board stands in, from its history (and the FEN's halfmove
    // clock for the moves before the history starts).
    static Draw of(const chess::cgBoard& board);
    static const char* text(Draw draw);  // the announcement; empty for None
};

}  // namespace game

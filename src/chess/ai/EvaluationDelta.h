#pragma once
// Evaluate of the position after a move, worked out from Evaluate before it
// without playing the move. Exact for every move whose mover is neither king
// nor rook: such a move leaves the castling counters and flags alone, so only
// material, table entries and the pairs change. The search plays the other
// moves and evaluates in full.
#include <cstdint>

#include "chess/rules/FastMove.h"

namespace chess {

class cgBoard;

class EvaluationDelta {
public:
    // `squares` is the search board's square list, followed as it changes.
    EvaluationDelta(const cgBoard& board, const int8_t* squares, int squareCount);

    bool canScore(const FastMove& move) const;
    // Only for moves canScore accepts, before they are played.
    int scoreAfter(const FastMove& move, int scoreBefore) const;

    // Keeps the bishop and rook counts of the pair terms; capturedType is the board's.
    void played(const FastMove& move) { countCapture(move.capturedType, -1); }
    void takenBack(const FastMove& move) { countCapture(move.capturedType, 1); }

private:
    int pieceScore(int8_t code, int square) const;  // White positive
    void countCapture(int8_t captured, int delta);

    const int8_t* _squares;
    int _squareCount;
    uint8_t _whitePromotionBelow;
    uint8_t _blackPromotionAbove;
    int _covered;  // squares the tables have entries for
    int _bishops[2] = {0, 0};  // index 0 black, 1 white
    int _rooks[2] = {0, 0};
};

}  // namespace chess

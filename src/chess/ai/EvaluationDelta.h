#pragma once
// Evaluate of the position after a move, worked out from Evaluate before it.
// Material, table entries and pairs follow from the move alone, before it is
// played. The castling part follows from the board's counters once it is
// played, and only kings, rooks and castling change it: for every other move
// the whole score is known without playing the move.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chess/rules/FastMove.h"

namespace chess {

class cgBoard;

class EvaluationDelta {
public:
    // `squares` is the search board's square list, followed as it changes.
    EvaluationDelta(const cgBoard& board, const int8_t* squares, int squareCount);

    // Whether the move may change the castling part of the score.
    bool touchesCastling(const FastMove& move) const;
    // The score after `move` apart from any change of the castling part; call
    // it before the move is played.
    int scoreAfter(const FastMove& move, int scoreBefore) const;

    // Keeps the bishop and rook counts of the pair terms; capturedType is the board's.
    void played(const FastMove& move) { countCapture(move.capturedType, -1); }
    void takenBack(const FastMove& move) { countCapture(move.capturedType, 1); }

private:
    // Material and table entry of a piece code on a square, White positive.
    int pieceScore(int8_t code, int square) const {
        return code < -6 || code > 6 ? 0 : _pieceScores[static_cast<size_t>((code + 6) * _squareCount + square)];
    }
    void countCapture(int8_t captured, int delta);

    const int8_t* _squares;
    int _squareCount;
    uint8_t _whitePromotionBelow;
    uint8_t _blackPromotionAbove;
    std::vector<int> _pieceScores;  // by (code + 6) and square, from the tables as they are now
    int _bishops[2] = {0, 0};  // index 0 black, 1 white
    int _rooks[2] = {0, 0};
};

}  // namespace chess

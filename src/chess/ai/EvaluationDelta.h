#pragma once
// Evaluate of the position after a move, worked out from Evaluate before it.
// Material, table entries and pairs follow from the move alone, before it is
// played. The castling part follows from the board's counters once it is
// played, and only kings, rooks and castling change it: for every other move
// the whole score is known without playing the move.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "chess/rules/ChessTypes.h"
#include "chess/rules/FastMove.h"
#include "chess/rules/cgValueModifiers.h"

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

    // scoreAfter for the steps of the piece on `from` onto empty squares:
    // base + arrival[to]. Castling changes are not in it either.
    struct Steps {
        int base;
        const int* arrival;
    };
    Steps stepsFrom(uint8_t from, int scoreBefore) const {
        const int8_t mover = _squares[from];
        return Steps{scoreBefore - pieceScore(mover, from),
                     _arrivalScores.data() + static_cast<size_t>((mover + 6) * _squareCount)};
    }

    // Keeps the bishop and rook counts of the pair terms; capturedType is the board's.
    void played(const FastMove& move) { countCapture(move.capturedType, -1); }
    void takenBack(const FastMove& move) { countCapture(move.capturedType, 1); }

private:
    // Material and table entry of a piece code on a square, White positive.
    int pieceScore(int8_t code, int square) const {
        return code < -6 || code > 6 ? 0 : _pieceScores[static_cast<size_t>((code + 6) * _squareCount + square)];
    }
    // The same for the piece that ends on the square when `code` moves there:
    // a pawn reaching the last rows arrives as a queen.
    int arrivalScore(int8_t code, int square) const {
        return code < -6 || code > 6 ? 0 : _arrivalScores[static_cast<size_t>((code + 6) * _squareCount + square)];
    }
    void countCapture(int8_t captured, int delta);

    const int8_t* _squares;
    int _squareCount;
    std::vector<int> _pieceScores;  // by (code + 6) and square, from the tables as they are now
    std::vector<int> _arrivalScores;  // laid out as _pieceScores
    int _bishops[2] = {0, 0};  // index 0 black, 1 white
    int _rooks[2] = {0, 0};
};

// Inline: called at every leaf.
inline bool EvaluationDelta::touchesCastling(const FastMove& move) const {
    if (move.from >= _squareCount || move.to >= _squareCount) return false;  // the placeholder changes nothing
    const Piece::Kind kind = kindOf(_squares[move.from]);
    return move.kind == FastMove::Castling || kind == Piece::Rook || kind == Piece::King;
}

inline int EvaluationDelta::scoreAfter(const FastMove& move, int scoreBefore) const {
    if (move.from >= _squareCount || move.to >= _squareCount) return scoreBefore;
    if (move.kind == FastMove::Castling) {
        // The king has no table entries; the rook moves to its castling square.
        const int8_t rook = _squares[move.secondFrom];
        return scoreBefore - pieceScore(rook, move.secondFrom) + pieceScore(rook, move.secondTo);
    }
    const int8_t mover = _squares[move.from];
    int score = scoreBefore - pieceScore(mover, move.from) + arrivalScore(mover, move.to);
    const uint8_t victimSquare = move.kind == FastMove::EnPassant ? move.secondFrom : move.to;
    const int8_t victim = _squares[victimSquare];
    if (victim == 0) return score;
    score -= pieceScore(victim, victimSquare);
    // Taking the second of two bishops or rooks ends that side's pair.
    const int sign = victim > 0 ? 1 : -1;
    const int side = victim > 0 ? 1 : 0;
    if (kindOf(victim) == Piece::Bishop && _bishops[side] == 2) score -= sign * cgValueModifiers::Value_BishopPairBonus;
    if (kindOf(victim) == Piece::Rook && _rooks[side] == 2) score -= sign * cgValueModifiers::Value_RookPairBonus;
    return score;
}

inline void EvaluationDelta::countCapture(int8_t captured, int delta) {
    const int side = captured > 0 ? 1 : 0;
    if (kindOf(captured) == Piece::Bishop) _bishops[side] += delta;
    if (kindOf(captured) == Piece::Rook) _rooks[side] += delta;
}

}  // namespace chess

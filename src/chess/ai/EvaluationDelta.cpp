#include "chess/ai/EvaluationDelta.h"

#include <algorithm>
#include <cstdlib>

#include "chess/rules/cgBoard.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

EvaluationDelta::EvaluationDelta(const cgBoard& board, const int8_t* squares, int squareCount)
    : _squares(squares),
      _squareCount(squareCount),
      _whitePromotionBelow(board._whitePromotionBelow),
      _blackPromotionAbove(board._blackPromotionAbove),
      _pieceScores(static_cast<size_t>(13 * squareCount), 0) {
    // Evaluate reads 0 past the end of the shortest table.
    const int covered = static_cast<int>(std::min({cgValueModifiers::Positions_Pawn.size(),
                                                   cgValueModifiers::Positions_Rook.size(),
                                                   cgValueModifiers::Positions_Knight.size(),
                                                   cgValueModifiers::Positions_Bishop.size()}));
    auto entry = [&](const std::vector<int8_t>& table, int square) { return square < covered ? table[square] : 0; };
    for (int square = 0; square < squareCount; ++square) {
        const int values[7] = {0,
                               cgValueModifiers::Value_Pawn + entry(cgValueModifiers::Positions_Pawn, square),
                               cgValueModifiers::Value_Rook + entry(cgValueModifiers::Positions_Rook, square),
                               cgValueModifiers::Value_Knight + entry(cgValueModifiers::Positions_Knight, square),
                               cgValueModifiers::Value_Bishop + entry(cgValueModifiers::Positions_Bishop, square),
                               cgValueModifiers::Value_Queen,
                               cgValueModifiers::Value_King};
        for (int kind = 1; kind <= 6; ++kind) {
            _pieceScores[static_cast<size_t>((6 + kind) * squareCount + square)] = values[kind];
            _pieceScores[static_cast<size_t>((6 - kind) * squareCount + square)] = -values[kind];
        }
    }
    for (int i = 0; i < squareCount; ++i) {
        switch (squares[i]) {
            case 4: ++_bishops[1]; break;
            case -4: ++_bishops[0]; break;
            case 2: ++_rooks[1]; break;
            case -2: ++_rooks[0]; break;
            default: break;
        }
    }
}

bool EvaluationDelta::touchesCastling(const FastMove& move) const {
    if (move.from >= _squareCount || move.to >= _squareCount) return false;  // the placeholder changes nothing
    const int kind = std::abs(_squares[move.from]);
    return move.kind == FastMove::Castling || kind == 2 || kind == 6;
}

int EvaluationDelta::scoreAfter(const FastMove& move, int scoreBefore) const {
    if (move.from >= _squareCount || move.to >= _squareCount) return scoreBefore;
    if (move.kind == FastMove::Castling) {
        // The king has no table entries; the rook moves to its castling square.
        const int8_t rook = _squares[move.secondFrom];
        return scoreBefore - pieceScore(rook, move.secondFrom) + pieceScore(rook, move.secondTo);
    }
    const int8_t mover = _squares[move.from];
    const uint8_t victimSquare = move.kind == FastMove::EnPassant ? move.secondFrom : move.to;
    const int8_t victim = _squares[victimSquare];
    int8_t arriving = mover;
    if (mover == 1 && move.to < _whitePromotionBelow) arriving = 5;
    if (mover == -1 && move.to > _blackPromotionAbove) arriving = -5;

    int score = scoreBefore - pieceScore(mover, move.from) + pieceScore(arriving, move.to) -
                pieceScore(victim, victimSquare);
    // Taking the second of two bishops or rooks ends that side's pair.
    const int sign = victim > 0 ? 1 : -1;
    const int side = victim > 0 ? 1 : 0;
    if ((victim == 4 || victim == -4) && _bishops[side] == 2) score -= sign * cgValueModifiers::Value_BishopPairBonus;
    if ((victim == 2 || victim == -2) && _rooks[side] == 2) score -= sign * cgValueModifiers::Value_RookPairBonus;
    return score;
}

void EvaluationDelta::countCapture(int8_t captured, int delta) {
    const int side = captured > 0 ? 1 : 0;
    if (captured == 4 || captured == -4) _bishops[side] += delta;
    if (captured == 2 || captured == -2) _rooks[side] += delta;
}

}  // namespace chess

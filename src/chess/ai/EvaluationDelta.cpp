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
      // Evaluate reads 0 past the end of the shortest table.
      _covered(static_cast<int>(std::min({cgValueModifiers::Positions_Pawn.size(),
                                          cgValueModifiers::Positions_Rook.size(),
                                          cgValueModifiers::Positions_Knight.size(),
                                          cgValueModifiers::Positions_Bishop.size()}))) {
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

bool EvaluationDelta::canScore(const FastMove& move) const {
    if (move.kind == FastMove::Castling || move.from >= _squareCount || move.to >= _squareCount) return false;
    const int kind = std::abs(_squares[move.from]);
    return kind != 2 && kind != 6;
}

int EvaluationDelta::scoreAfter(const FastMove& move, int scoreBefore) const {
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

int EvaluationDelta::pieceScore(int8_t code, int square) const {
    const bool inTables = square < _covered;
    int value = 0;
    switch (code > 0 ? code : -code) {
        case 0: return 0;
        case 1: value = cgValueModifiers::Value_Pawn + (inTables ? cgValueModifiers::Positions_Pawn[square] : 0); break;
        case 2: value = cgValueModifiers::Value_Rook + (inTables ? cgValueModifiers::Positions_Rook[square] : 0); break;
        case 3:
            value = cgValueModifiers::Value_Knight + (inTables ? cgValueModifiers::Positions_Knight[square] : 0);
            break;
        case 4:
            value = cgValueModifiers::Value_Bishop + (inTables ? cgValueModifiers::Positions_Bishop[square] : 0);
            break;
        case 5: value = cgValueModifiers::Value_Queen; break;
        case 6: value = cgValueModifiers::Value_King; break;
        default: return 0;
    }
    return code > 0 ? value : -value;
}

void EvaluationDelta::countCapture(int8_t captured, int delta) {
    const int side = captured > 0 ? 1 : 0;
    if (captured == 4 || captured == -4) _bishops[side] += delta;
    if (captured == 2 || captured == -2) _rooks[side] += delta;
}

}  // namespace chess

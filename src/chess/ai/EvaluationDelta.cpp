/*
 * Builds the tables that turn a move's score change into a few lookups. Material and square values
 * are copied once into one row per piece code, then a second copy gives pawns a queen's worth on
 * their promotion squares. The bishops and rooks on the given squares are counted last, and the
 * search must report its captures and take-backs to keep those counts right.
 */
#include "chess/ai/EvaluationDelta.h"

#include <algorithm>

#include "chess/rules/cgBoard.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

EvaluationDelta::EvaluationDelta(const cgBoard& board, const int8_t* squares, int squareCount)
    : _squares(squares),
      _squareCount(squareCount),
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
            // Rows run from code -6 to 6, Black's values being White's negated. With 64 squares, a
            // pawn on square 10 is at 458 for White and 330 for Black. Row 6, the empty square,
            // stays 0.
            _pieceScores[static_cast<size_t>((6 + kind) * squareCount + square)] = values[kind];
            _pieceScores[static_cast<size_t>((6 - kind) * squareCount + square)] = -values[kind];
        }
    }
    _arrivalScores = _pieceScores;
    auto at = [squareCount](int code, int square) { return static_cast<size_t>((code + 6) * squareCount + square); };
    for (int square = 0; square < squareCount; ++square) {
        // Both comparisons are strict, so a pawn arriving on the bound square itself keeps its
        // pawn value.
        if (square < board._whitePromotionBelow) _arrivalScores[at(1, square)] = _pieceScores[at(5, square)];
        if (square > board._blackPromotionAbove) _arrivalScores[at(-1, square)] = _pieceScores[at(-5, square)];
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

}  // namespace chess

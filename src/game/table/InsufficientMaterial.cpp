/*
 * Counts minor pieces in one pass over the squares, leaving at the first piece that can still
 * decide the game, and judges the counts at the end.
 */
#include "game/table/InsufficientMaterial.h"

#include <cstddef>

#include "chess/rules/ChessTypes.h"

namespace game {

using chess::Piece;

bool InsufficientMaterial::isDraw(const std::vector<std::int8_t>& squares, int boardWidth) {
    if (boardWidth <= 0) return false;
    int knights = 0;
    int bishopsOnLight = 0;
    int bishopsOnDark = 0;
    for (size_t i = 0; i < squares.size(); ++i) {
        const Piece::Kind kind = chess::kindOf(squares[i]);
        if (kind == Piece::Pawn || kind == Piece::Rook || kind == Piece::Queen) return false;
        if (kind == Piece::Knight) ++knights;
        if (kind == Piece::Bishop) {
            // Row plus file gives the square's colour: on a board 8 wide, index 9 is row 1, file
            // 1, an even sum, so light.
            const int row = static_cast<int>(i) / boardWidth;
            const int file = static_cast<int>(i) % boardWidth;
            ((row + file) % 2 == 0 ? bishopsOnLight : bishopsOnDark) += 1;
        }
    }
    const int minors = knights + bishopsOnLight + bishopsOnDark;
    if (minors <= 1) return true;
    // At least two minor pieces remain here, so a single knight among them is enough to play on.
    return knights == 0 && (bishopsOnLight == 0 || bishopsOnDark == 0);
}

}  // namespace game

// The six kinds of chess piece, numbered like the board's piece codes.
#pragma once

namespace game {

enum class PieceKind { Pawn = 1, Rook = 2, Knight = 3, Bishop = 4, Queen = 5, King = 6 };

}  // namespace game

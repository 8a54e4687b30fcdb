#pragma once
// Data for laying a board of a given size out in a scene: square templates,
// spacing, scale, start point and an optional custom placement. Nothing in the
// program reads it; scene objects are referred to by object name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chess/rules/ChessTypes.h"

namespace chess {

class cgBoard;

class cgBoardGeneratorScript {
public:
    // The board's piece codes (ChessTypes.h).
    enum Type : int8_t {
        Empty = Piece::None,
        WhitePawn = pieceOf(true, Piece::Pawn),
        WhiteRook = pieceOf(true, Piece::Rook),
        WhiteKnight = pieceOf(true, Piece::Knight),
        WhiteBishop = pieceOf(true, Piece::Bishop),
        WhiteQueen = pieceOf(true, Piece::Queen),
        WhiteKing = pieceOf(true, Piece::King),
        BlackPawn = pieceOf(false, Piece::Pawn),
        BlackRook = pieceOf(false, Piece::Rook),
        BlackKnight = pieceOf(false, Piece::Knight),
        BlackBishop = pieceOf(false, Piece::Bishop),
        BlackQueen = pieceOf(false, Piece::Queen),
        BlackKing = pieceOf(false, Piece::King),
    };
    struct Vector2 {
        float x, y;
    };
    struct Vector3 {
        float x, y, z;
    };

    std::string lightSquareTemplate;
    std::string darkSquareTemplate;
    std::string pieceTemplate;
    Vector2 squareSpacing{0.6f, 0.6f};
    Vector2 squareScale{1.0f, 1.0f};
    std::string boardScript;
    uint8_t boardWidth = 6;
    uint8_t boardHeight = 7;
    bool use3d = false;
    Vector3 squareStartPoint{-2.2f, 2.2f, 0.0f};
    bool customizePlacements = false;
    std::vector<Type> piecePlacements;
    std::vector<int8_t> _piecePlacements;
    std::shared_ptr<cgBoard> _board;
};

}  // namespace chess

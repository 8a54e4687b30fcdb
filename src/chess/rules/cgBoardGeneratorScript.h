#pragma once
// Data for laying a board of a given size out in a scene: square templates,
// spacing, scale, start point and an optional custom placement. Nothing in the
// program reads it; scene objects are referred to by object name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chess {

class cgBoard;

class cgBoardGeneratorScript {
public:
    enum Type : int8_t {
        Empty = 0,
        WhitePawn = 1,
        WhiteRook = 2,
        WhiteKnight = 3,
        WhiteBishop = 4,
        WhiteQueen = 5,
        WhiteKing = 6,
        BlackPawn = -1,
        BlackRook = -2,
        BlackKnight = -3,
        BlackBishop = -4,
        BlackQueen = -5,
        BlackKing = -6,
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

#pragma once
// One chess piece as the chess kit knows it: its type, the square it stands on
// and the touch callbacks of the board.
#include <cstdint>
#include <functional>

#include "chess/rules/ChessTypes.h"
#include "runtime/core/Component.h"

namespace rt {
class GameObject;
}

namespace game {

class cgSquareScript;

class cgChessPieceScript : public rt::Component {
public:
    // The board's piece codes (chess/rules/ChessTypes.h): positive white, negative black.
    enum Type : std::int32_t {
        WhitePawn = chess::pieceOf(true, chess::Piece::Pawn),
        WhiteRook = chess::pieceOf(true, chess::Piece::Rook),
        WhiteKnight = chess::pieceOf(true, chess::Piece::Knight),
        WhiteBishop = chess::pieceOf(true, chess::Piece::Bishop),
        WhiteQueen = chess::pieceOf(true, chess::Piece::Queen),
        WhiteKing = chess::pieceOf(true, chess::Piece::King),
        BlackPawn = chess::pieceOf(false, chess::Piece::Pawn),
        BlackRook = chess::pieceOf(false, chess::Piece::Rook),
        BlackKnight = chess::pieceOf(false, chess::Piece::Knight),
        BlackBishop = chess::pieceOf(false, chess::Piece::Bishop),
        BlackQueen = chess::pieceOf(false, chess::Piece::Queen),
        BlackKing = chess::pieceOf(false, chess::Piece::King),
    };
    using Callback = std::function<void(cgChessPieceScript*)>;

    // "WhitePawn" ... "BlackKing"; "ERROR" for 0 or a code outside -6..6.
    static const char* typeName(int type);

    bool white() const { return type > 0; }

    void SetCallbacks(Callback onDown, Callback onUp);
    void StartAtSquare(cgSquareScript* startSquare);
    virtual void SetType(Type toType);
    virtual void SetType(int toType);
    virtual void moveToSquare(cgSquareScript* newSquare, bool shouldTween);

    cgSquareScript* square = nullptr;  // none once captured
    Type type = WhitePawn;
    bool displayAs3D = false;
    rt::GameObject* twoDPieceHolder = nullptr;
    rt::GameObject* threeDPieceHolder = nullptr;
    bool dead = false;
    Callback _onDown;
    Callback _onUp;

    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;
};

}  // namespace game

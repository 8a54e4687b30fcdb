#pragma once
// One chess piece as the chess kit knows it: its type, the square it stands on
// and the touch callbacks of the board.
#include <cstdint>
#include <functional>

#include "runtime/core/Component.h"

namespace rt {
class GameObject;
}

namespace game {

class cgSquareScript;

class cgChessPieceScript : public rt::Component {
public:
    // The board's piece codes: positive white, negative black.
    enum Type : std::int32_t {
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

/*
 * Keeps a piece's type, its square and whether it is dead, and shows the type by switching on one
 * named child of a 2D or 3D holder. Placing or moving the piece stores the new square and jumps
 * the transform there at once. Presses and releases go to the two callbacks given by the owner, as
 * long as the piece is not dead.
 */
#include "game/table/cgChessPieceScript.h"

#include <string>
#include <utility>

#include "game/table/cgSquareScript.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {

namespace {

void showOnlyChildNamed(rt::GameObject& holder, const char* name) {
    for (rt::Transform* child : holder.transform().children()) child->gameObject().setActive(child->gameObject().name() == name);
}

}  // namespace

// The strings double as keys: SetType shows the holder's child that has exactly this name, and
// with no match every child is hidden.
const char* cgChessPieceScript::typeName(int type) {
    switch (type) {
        case WhitePawn: return "WhitePawn";
        case WhiteRook: return "WhiteRook";
        case WhiteKnight: return "WhiteKnight";
        case WhiteBishop: return "WhiteBishop";
        case WhiteQueen: return "WhiteQueen";
        case WhiteKing: return "WhiteKing";
        case BlackPawn: return "BlackPawn";
        case BlackRook: return "BlackRook";
        case BlackKnight: return "BlackKnight";
        case BlackBishop: return "BlackBishop";
        case BlackQueen: return "BlackQueen";
        case BlackKing: return "BlackKing";
        default: return "ERROR";
    }
}

void cgChessPieceScript::SetCallbacks(Callback onDown, Callback onUp) {
    _onDown = std::move(onDown);
    _onUp = std::move(onUp);
}

// Placing a piece also clears dead, which moveToSquare does not do. A null square is stored too,
// and the piece then keeps its position.
void cgChessPieceScript::StartAtSquare(cgSquareScript* startSquare) {
    square = startSquare;
    dead = false;
    if (square) transform().setPosition(square->transform().position());
    rt::Log::debug(std::string("Start square: ") + (square ? square->uniqueName : "null"));
}

void cgChessPieceScript::SetType(Type toType) {
    const char* name = typeName(toType);
    if (!displayAs3D) {
        if (threeDPieceHolder) threeDPieceHolder->setActive(false);
        if (twoDPieceHolder) {
            // With a SpriteRenderer on the piece itself the holder stays off, so that the figure
            // is not shown twice.
            twoDPieceHolder->setActive(gameObject().getComponent<rt::SpriteRenderer>() == nullptr);
            showOnlyChildNamed(*twoDPieceHolder, name);
        }
    } else {
        if (twoDPieceHolder) twoDPieceHolder->setActive(false);
        if (threeDPieceHolder) {
            threeDPieceHolder->setActive(true);
            showOnlyChildNamed(*threeDPieceHolder, name);
        }
    }
    type = toType;
}

// The enum overload is virtual, so an int code reaches a derived class's override as well.
void cgChessPieceScript::SetType(int toType) { SetType(static_cast<Type>(toType)); }

void cgChessPieceScript::moveToSquare(cgSquareScript* newSquare, bool) {
    square = newSquare;
    if (square) transform().setPosition(square->transform().position());
}

void cgChessPieceScript::onPointerDown(const rt::PointerEvent&) {
    if (_onDown && !dead) _onDown(this);
}

void cgChessPieceScript::onPointerUp(const rt::PointerEvent&) {
    if (_onUp && !dead) _onUp(this);
}

}  // namespace game

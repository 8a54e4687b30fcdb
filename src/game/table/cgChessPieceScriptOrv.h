#pragma once
// A piece on the board: shows its sprite from the current pieces set, moves from
// square to square in 1 s of real time per leg (knights along the rank, then the
// file), keeps lower pieces drawn in front, and reports the end of each movement.
#include <functional>
#include <vector>

#include "game/table/cgChessPieceScript.h"
#include "runtime/core/Vec3.h"

namespace rt {
struct Sprite;
}

namespace game {

class PiecesImageSet;

class cgChessPieceScriptOrv : public cgChessPieceScript {
public:
    static constexpr double kLegSeconds = 1.0;

    // Index of a piece code in a pieces set's sprites.
    static int spriteIndex(int type);

    void SetCallbacks(Callback onDown, Callback onUp, Callback onMovementComplete);
    using cgChessPieceScript::SetCallbacks;
    using cgChessPieceScript::SetType;
    void SetType(Type toType) override;
    void SetSpriteSet(PiecesImageSet* imageSet);
    const rt::Sprite* GetSprite() const;

    void moveToSquare(cgSquareScript* newSquare, bool shouldTween) override;
    void moveBackToBeforeDraggingSquare();
    void StopMoving();
    // Lower on the screen means a smaller z: drawn in front of the pieces above.
    void AdjustZPosition();

    float baseScale = 0.6f;  // side of the touch box in scene units
    int originalSpriteDepth = 0;
    rt::Vec3 targetPosition;
    bool isMoving = false;
    float startingZPos = -10;
    float movingZPos = -20;
    std::vector<const rt::Sprite*> sprites;
    Callback _onMovementComplete;
    PiecesImageSet* imageSet = nullptr;

    void awake() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    void startLeg(rt::Vec3 to, std::function<void()> then);
    void movementComplete();
    void hideDebugLabels();
};

}  // namespace game

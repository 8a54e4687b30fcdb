/*
 * Draws a piece with a sprite from the current set and slides it from square to square with
 * tweens. A tweened move raises the piece's sorting order, runs one leg, or two for a knight, and
 * ends in movementComplete, which brings the piece to rest through StopMoving and then calls the
 * completion callback. SetSpriteSet renews the look by running SetType again on the stored type.
 * The sorting order that StopMoving restores is recorded in awake, so awake has to come before the
 * first move.
 */
#include "game/table/cgChessPieceScriptOrv.h"

#include <string>
#include <utility>

#include "game/menus/PiecesImageSet.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/gfx/BoxCollider2D.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/gfx/Tween.h"

namespace game {

namespace {

// A moving piece is drawn above every piece at rest.
constexpr int kMovingSortingBoost = 10;

bool isKnight(int type) { return type == cgChessPieceScript::WhiteKnight || type == cgChessPieceScript::BlackKnight; }

}  // namespace

// Black codes -6..-1 take slots 0..5 and white codes 1..6 take slots 6..11, which closes the gap
// at 0: -1 gives 5 and 1 gives 6.
int cgChessPieceScriptOrv::spriteIndex(int type) { return type > 0 ? type + 5 : type + 6; }

// Sorting order and z are read first because StopMoving writes the stored order back and replaces
// z.
void cgChessPieceScriptOrv::awake() {
    if (auto* renderer = gameObject().getComponent<rt::SpriteRenderer>()) originalSpriteDepth = renderer->sortingOrder;
    startingZPos = transform().position().z;
    hideDebugLabels();
    StopMoving();
}

void cgChessPieceScriptOrv::SetCallbacks(Callback onDown, Callback onUp, Callback onMovementComplete) {
    cgChessPieceScript::SetCallbacks(std::move(onDown), std::move(onUp));
    _onMovementComplete = std::move(onMovementComplete);
}

void cgChessPieceScriptOrv::SetType(Type toType) {
    rt::Log::debug(std::string("cgChessPieceScriptOrv SetType ") + typeName(toType));
    cgChessPieceScript::SetType(toType);
    gameObject().setName(typeName(toType));

    int index = spriteIndex(toType);
    auto* renderer = gameObject().getComponent<rt::SpriteRenderer>();
    // An index outside the set or an empty slot leaves the previous sprite showing.
    if (renderer && index >= 0 && index < static_cast<int>(sprites.size()) && sprites[index]) {
        renderer->sprite = *sprites[index];
    }
    if (auto* box = gameObject().getComponent<rt::BoxCollider2D>()) {
        // The box is sized in local units, so dividing by the scale keeps the touch area constant:
        // at scale 0.5 the side becomes 0.6 / 0.5 = 1.2, which is 0.6 again in the scene.
        float side = baseScale / transform().localScale().x;
        box->size = {side, side};
    }
}

// Sprites and scale must be in place before SetType, which picks from the first and sizes the
// touch box by the second. A null set is stored, but the old sprites and scale stay.
void cgChessPieceScriptOrv::SetSpriteSet(PiecesImageSet* newSet) {
    imageSet = newSet;
    hideDebugLabels();
    if (twoDPieceHolder) twoDPieceHolder->setActive(false);
    if (!imageSet) return;
    sprites = imageSet->sprites;
    transform().setLocalScale({imageSet->scaling, imageSet->scaling, 1});
    SetType(type);
    AdjustZPosition();
}

const rt::Sprite* cgChessPieceScriptOrv::GetSprite() const {
    auto* renderer = gameObject().getComponent<rt::SpriteRenderer>();
    return renderer && renderer->sprite ? &renderer->sprite : nullptr;
}

// For example, y = 3.5 gives z = 40.1 and y = -3.5 gives z = 39.9.
void cgChessPieceScriptOrv::AdjustZPosition() {
    rt::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, p.y / 35 + 40});
}

// Also cuts a move short: without the cancel, a running leg would go on shifting the piece after
// isMoving has turned false.
void cgChessPieceScriptOrv::StopMoving() {
    rt::Log::debug("cgChessPieceScriptOrv StopMoving " + gameObject().name());
    if (auto* renderer = gameObject().getComponent<rt::SpriteRenderer>()) renderer->sortingOrder = originalSpriteDepth;
    AdjustZPosition();
    rt::Tweens::cancel(gameObject());
    isMoving = false;
}

void cgChessPieceScriptOrv::moveToSquare(cgSquareScript* newSquare, bool shouldTween) {
    if (!newSquare) return;
    rt::Log::debug("cgChessPieceScriptOrv moveToSquare " + newSquare->uniqueName);
    // This has to happen while square still points to the square being left.
    if (auto* oldSquare = dynamic_cast<cgSquareScriptOrv*>(square)) oldSquare->UnhighlightAsSelected();

    const rt::Vec3 to = newSquare->transform().position();
    targetPosition = {to.x, to.y, movingZPos};
    square = newSquare;

    if (!shouldTween) {
        transform().setPosition({targetPosition.x, targetPosition.y, startingZPos});
        movementComplete();
        return;
    }
    rt::Vec3 here = transform().position();
    transform().setPosition({here.x, here.y, movingZPos});
    if (auto* renderer = gameObject().getComponent<rt::SpriteRenderer>()) {
        renderer->sortingOrder = originalSpriteDepth + kMovingSortingBoost;
    }
    // The corner takes the target's x and the current y: from (0, 0) to (1, 2) a knight passes (1,
    // 0) and needs two legs, while other pieces need one leg whatever the distance.
    if (isKnight(type)) {
        // Along the rank first, then along the file.
        startLeg({to.x, here.y, movingZPos}, [this] { startLeg(targetPosition, [this] { movementComplete(); }); });
    } else {
        startLeg(targetPosition, [this] { movementComplete(); });
    }
    isMoving = true;
}

// The piece returns to the square it still holds, since dragging does not change it here.
// StopMoving comes last because it works out z from the y just set.
void cgChessPieceScriptOrv::moveBackToBeforeDraggingSquare() {
    if (square) {
        rt::Vec3 p = square->transform().position();
        transform().setPosition({p.x, p.y, startingZPos});
    }
    StopMoving();
}

// Piece views take no touches: the board reads them through the square views.
void cgChessPieceScriptOrv::onPointerDown(const rt::PointerEvent&) {}
void cgChessPieceScriptOrv::onPointerUp(const rt::PointerEvent&) {}

void cgChessPieceScriptOrv::startLeg(rt::Vec3 to, std::function<void()> then) {
    rt::Tweens::move(gameObject(), to, kLegSeconds).setEase(rt::Ease::Linear).setIgnoreTimeScale(true).setOnComplete(std::move(then));
}

// The callback comes last, so it finds the piece at rest with isMoving false. A piece that died on
// the way stops without a report.
void cgChessPieceScriptOrv::movementComplete() {
    rt::Log::debug("cgChessPieceScriptOrv onMovementComplete " + gameObject().name());
    rt::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, startingZPos});
    StopMoving();
    if (_onMovementComplete && !dead) _onMovementComplete(this);
}

void cgChessPieceScriptOrv::hideDebugLabels() {
    for (const char* name : {"InfoText", "InfoText2"}) {
        if (rt::Transform* label = transform().find(name)) label->gameObject().setActive(false);
    }
}

}  // namespace game

/*
 * Gives the frame the border sprite of the board's current set, found in the art library by the
 * name of the set's object. It compares on each update but touches the renderer only after a
 * change.
 */
#include "game/scenes/BoardBorder.h"

#include "game/menus/BoardImageSet.h"
#include "game/scenes/ArtLibrary.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {

void BoardBorder::awake() { follow(); }

void BoardBorder::update() { follow(); }

void BoardBorder::follow() {
    if (!board || board->boardImageSet == shown_) return;
    // Remembered before the lookup, so a set without a look is tried once and the previous border
    // stays.
    shown_ = board->boardImageSet;
    auto* renderer = gameObject().getComponent<rt::SpriteRenderer>();
    const ArtLibrary::BoardLook* look = shown_ ? ArtLibrary::shared().board(shown_->gameObject().name()) : nullptr;
    if (renderer && look) renderer->sprite = look->border;
}

}  // namespace game

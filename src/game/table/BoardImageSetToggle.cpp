/*
 * Ties a toggle to one board image set. onEnable() sets the toggle from the stored choice, and a
 * change to on runs OnChange(), which clears the other toggles, stores the set and re-skins the
 * board.
 */
#include "game/table/BoardImageSetToggle.h"

#include "game/menus/ChessLevelManager.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Toggle.h"

namespace game {

void BoardImageSetToggle::awake() {
    if (auto* toggle = gameObject().getComponent<rt::Toggle>()) {
        toggle->onValueChanged.add([this](bool selected) { OnChange(selected); });
    }
}

void BoardImageSetToggle::onEnable() {
    auto* toggle = gameObject().getComponent<rt::Toggle>();
    if (!toggle || !imageSet) return;
    toggle->setIsOn(ChessLevelManager::GetSelectedBoardImageSetName() == imageSet->gameObject().name());
}

void BoardImageSetToggle::OnChange(bool selected) {
    if (!selected || shouldIgnoreOnChange) return;
    // Should switching a sibling off make this toggle report on again, the nested call returns at
    // once. Siblings turned off return early because selected is false.
    shouldIgnoreOnChange = true;
    for (BoardImageSetToggle* other : scene().findObjectsOfType<BoardImageSetToggle>()) {
        if (other == this) continue;
        if (auto* toggle = other->gameObject().getComponent<rt::Toggle>()) toggle->setIsOn(false);
    }
    shouldIgnoreOnChange = false;
    ChessLevelManager::SetBoardImageSet(imageSet.get());
    // In a scene without a board, only the stored choice changes.
    if (auto* board = scene().findObjectOfType<cgChessBoardScriptOrv>()) board->SwapBoardImageSet(imageSet.get());
}

}  // namespace game

/*
 * Links a toggle to a pieces set in both directions: enabling reads the stored choice into the
 * toggle, and switching on writes the choice back.
 */
#include "game/table/PiecesImageSetToggle.h"

#include "game/menus/ChessLevelManager.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Toggle.h"

namespace game {

void PiecesImageSetToggle::awake() {
    if (auto* toggle = gameObject().getComponent<rt::Toggle>()) {
        toggle->onValueChanged.add([this](bool selected) { OnChange(selected); });
    }
}

void PiecesImageSetToggle::onEnable() {
    auto* toggle = gameObject().getComponent<rt::Toggle>();
    if (!toggle || !imageSet) return;
    // The choice is matched by the name of the set's game object, so renaming that object loses
    // the match.
    toggle->setIsOn(ChessLevelManager::GetSelectedPiecesImageSetName() == imageSet->gameObject().name());
}

void PiecesImageSetToggle::OnChange(bool selected) {
    if (!selected || shouldIgnoreOnChange) return;
    // While the siblings are switched off, a change reported back to this toggle is ignored, so
    // the set is applied only once.
    shouldIgnoreOnChange = true;
    for (PiecesImageSetToggle* other : scene().findObjectsOfType<PiecesImageSetToggle>()) {
        if (other == this) continue;
        if (auto* toggle = other->gameObject().getComponent<rt::Toggle>()) toggle->setIsOn(false);
    }
    shouldIgnoreOnChange = false;
    ChessLevelManager::SetPiecesImageSet(imageSet.get());
    // Without a board in the scene, only the stored choice changes.
    if (auto* board = scene().findObjectOfType<cgChessBoardScriptOrv>()) board->SwapPiecesImageSet(imageSet.get());
}

}  // namespace game

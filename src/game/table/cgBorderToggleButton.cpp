/*
 * Applies the stored border preference to the switch and to the running board from each start-up
 * hook, so whichever hook runs last leaves the two in step.
 */
#include "game/table/cgBorderToggleButton.h"

#include "game/table/cgChessBoardScriptOrv.h"
#include "runtime/core/Scene.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

void cgBorderToggleButton::awake() { showStoredState(); }

void cgBorderToggleButton::onEnable() { showStoredState(); }

void cgBorderToggleButton::start() {
    GenericButton::start();
    showStoredState();
}

void cgBorderToggleButton::SetIsOn(bool on) {
    ToggleButton::SetIsOn(on);
    // Without a board in the scene only the switch changes.
    if (auto* board = scene().findObjectOfType<cgChessBoardScriptOrv>()) board->ShouldShowBorder(on);
}

void cgBorderToggleButton::showStoredState() {
    SetIsOn(rt::PreferenceStore::instance().getInt("showBorder", 1) == 1);
}

}  // namespace game

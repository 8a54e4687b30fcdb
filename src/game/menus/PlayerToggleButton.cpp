/*
 * Relabels the toggle, then has the panel read IsOn again, so the base call must come first.
 */
#include "game/menus/PlayerToggleButton.h"

#include "game/menus/BoardModeUIHandler.h"
#include "runtime/gfx/Text.h"

namespace game {

void PlayerToggleButton::SetIsOn(bool on) {
    ToggleButton::SetIsOn(on);
    if (textField) textField->text = on ? kHumanText : kMachineText;
    if (uiHandler) uiHandler->AdjustDifficultyPanel();
}

}  // namespace game

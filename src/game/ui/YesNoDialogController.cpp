/*
 * Records which button answered the dialog, then leaves the click to the generic message handling.
 */
#include "game/ui/YesNoDialogController.h"

#include "game/ui/GenericButton.h"
#include "runtime/core/GameObject.h"

namespace game {

void YesNoDialogController::Show(bool shouldShow, bool shouldAdjustPosition, const std::string&) {
    GenericDialogController::Show(shouldShow, shouldAdjustPosition);
    if (shouldShow) isYes = false;
}

void YesNoDialogController::HandleButtonClick(GenericButton& button) {
    // A click during the animation is dropped before isYes changes.
    if (IsAnimating()) return;
    isYes = button.gameObject().name() == "YesButton";
    HandleMessageButtonClick(button);
}

}  // namespace game

/*
 * Adds a message text to showing the generic dialog and sends clicks to the shared message
 * dispatch.
 */
#include "game/ui/MessageDialogController.h"

namespace game {

void MessageDialogController::Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text) {
    GenericDialogController::Show(shouldShow, shouldAdjustPosition);
    // Hiding leaves the old text in place.
    if (shouldShow) SetText(text);
}

void MessageDialogController::HandleButtonClick(GenericButton& button) {
    if (IsAnimating()) return;
    HandleMessageButtonClick(button);
}

}  // namespace game

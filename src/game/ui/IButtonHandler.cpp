/*
 * Supplies the defaults for a handler: clicks are only logged at debug level, and the questions
 * are answered with false.
 */
#include "game/ui/IButtonHandler.h"

#include "game/ui/GenericButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace game {

bool IButtonHandler::HandleButtonDown(GenericButton&) { return false; }

void IButtonHandler::HandleButtonPreClick(GenericButton&) { rt::Log::debug("IButtonHandler::HandleButtonPreClick"); }

void IButtonHandler::HandleButtonClick(GenericButton& button) {
    rt::Log::debug("IButtonHandler::HandleButtonClick " + button.gameObject().name());
}

// False says that the keyboard highlight was not moved here, the same answer a button gives when
// it has no handler.
bool IButtonHandler::HandleTabbingLeft(GenericButton&) { return false; }
bool IButtonHandler::HandleTabbingRight(GenericButton&) { return false; }
bool IButtonHandler::HandleTabbingUp(GenericButton&) { return false; }
bool IButtonHandler::HandleTabbingDown(GenericButton&) { return false; }

}  // namespace game

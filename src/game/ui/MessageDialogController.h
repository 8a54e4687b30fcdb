#pragma once
// A generic dialog that shows a message; its "OkButton" slides it away.
#include <string>

#include "game/ui/GenericDialogController.h"

namespace game {

class MessageDialogController : public GenericDialogController {
public:
    using GenericDialogController::Show;
    virtual void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);
    void HandleButtonClick(GenericButton& button) override;
};

}  // namespace game

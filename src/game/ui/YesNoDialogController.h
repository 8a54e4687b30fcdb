#pragma once
// A generic dialog asking yes or no: isYes tells, after a click, whether it was "YesButton".
#include <string>

#include "game/ui/GenericDialogController.h"

namespace game {

class YesNoDialogController : public GenericDialogController {
public:
    bool isYes = false;

    using GenericDialogController::Show;
    // The text already in the dialog stays; showing clears isYes.
    void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);
    void HandleButtonClick(GenericButton& button) override;
};

}  // namespace game

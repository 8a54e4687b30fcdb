#pragma once
// What a button reports to: the scene controller, a dialog or a link. Every operation
// has a default, so a handler overrides only what it needs.
#include "runtime/core/Component.h"

namespace game {

class GenericButton;

class IButtonHandler : public rt::Component {
public:
    // No button calls it; kept for handlers that want to veto a press.
    virtual bool HandleButtonDown(GenericButton& button);
    virtual void HandleButtonPreClick(GenericButton& button);
    virtual void HandleButtonClick(GenericButton& button);
    // True when the handler has moved the keyboard highlight itself.
    virtual bool HandleTabbingLeft(GenericButton& button);
    virtual bool HandleTabbingRight(GenericButton& button);
    virtual bool HandleTabbingUp(GenericButton& button);
    virtual bool HandleTabbingDown(GenericButton& button);
};

}  // namespace game

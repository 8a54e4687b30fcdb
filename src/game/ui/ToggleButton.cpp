/*
 * Holds an on/off state and shows one of two child objects for it. Pointer and key input flip
 * isOn, tell the handler, then apply the state through the virtual SetIsOn, where subclasses add
 * their effect.
 */
#include "game/ui/ToggleButton.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace game {

void ToggleButton::awake() {
    // Objects already assigned are kept; the child names are only a fallback.
    if (!onState) onState = childNamed("On");
    if (!offState) offState = childNamed("Off");
    GenericButton::awake();
}

void ToggleButton::start() {
    GenericButton::start();
    SetIsOn(isOn);
}

void ToggleButton::Toggle() { SetIsOn(!isOn); }

void ToggleButton::SetIsOn(bool on) {
    isOn = on;
    if (onState) onState->setActive(on);
    if (offState) offState->setActive(!on);
}

void ToggleButton::Broadcast(const std::string& message) {
    for (ToggleButton* toggle : scene().findObjectsOfType<ToggleButton>()) toggle->call(message, isOn);
}

// The handler already sees the new state; the state objects change after it.
void ToggleButton::onPointerUp(const rt::PointerEvent&) {
    isMouseDown = false;
    isOn = !isOn;
    if (mButtonHandler) mButtonHandler->HandleButtonClick(*this);
    mIsClicked = IsValidClick();
    // Reads isOn again, so a handler that changed it decides the final state.
    SetIsOn(isOn);
    playClickSound();
    HideDownState();
}

void ToggleButton::HandleKeyDownFromNonTouch() {
    isOn = !isOn;
    if (mButtonHandler) mButtonHandler->HandleButtonClick(*this);
    SetIsOn(isOn);
    playClickSound();
}

}  // namespace game

#pragma once
// A button with an on and an off state: every release flips it. The state objects are
// assigned in the scene or found as the children "On" and "Off".
#include <string>

#include "game/ui/GenericButton.h"

namespace game {

class ToggleButton : public GenericButton {
public:
    bool IsOn() const { return isOn; }
    void Toggle();
    // Shows the state's object; subclasses add their effect.
    virtual void SetIsOn(bool on);
    // Sends the message with the current state to every toggle button of the scene.
    void Broadcast(const std::string& message);

    void HandleKeyDownFromNonTouch() override;
    void awake() override;
    void start() override;
    void onPointerUp(const rt::PointerEvent& e) override;

    bool isOn = false;
    rt::Ref<rt::GameObject> onState;
    rt::Ref<rt::GameObject> offState;
};

}  // namespace game

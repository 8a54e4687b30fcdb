#pragma once
// Who plays one side on the options screen: on is a human ("HUMAN"), off the
// machine ("MACHINE"). Each change relabels it and adjusts the difficulty panel.
#include "game/ui/ToggleButton.h"
#include "runtime/core/Tracked.h"

namespace rt {
class Text;
}

namespace game {

class BoardModeUIHandler;

class PlayerToggleButton : public ToggleButton {
public:
    static constexpr const char* kHumanText = "HUMAN";
    static constexpr const char* kMachineText = "MACHINE";

    void SetIsOn(bool on) override;
    // The state objects come from the scene; nothing is looked up.
    void awake() override {}

    rt::Ref<rt::Text> textField;
    rt::Ref<BoardModeUIHandler> uiHandler;
};

}  // namespace game

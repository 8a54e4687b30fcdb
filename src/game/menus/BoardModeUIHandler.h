#pragma once
// The board mode on the options screen: sets the two player toggles from the stored
// mode when enabled, shows the difficulty slider only when one side is the machine,
// and stores the mode the toggles make when disabled.
#include "game/menus/BoardMode.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class GameObject;
}

namespace game {

class PlayerToggleButton;

class BoardModeUIHandler : public rt::Component {
public:
    static constexpr const char* kTwoHumansText = "2 Humans";
    static constexpr const char* kMachineMatchText = "Machine Match";

    void AdjustDifficultyPanel();
    // The mode the toggles show, white first.
    BoardMode SelectedMode() const;

    rt::Ref<PlayerToggleButton> button1;  // white
    rt::Ref<PlayerToggleButton> button2;  // black
    rt::Ref<rt::GameObject> difficultySlider;
    rt::Ref<rt::GameObject> difficultyNonSlider;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game

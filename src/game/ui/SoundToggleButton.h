#pragma once
// The sound switch: shows the sound manager's state and switches sound effects, which
// stores "soundIsOn". Its state objects come from the scene.
#include "game/ui/ToggleButton.h"

namespace game {

class SoundToggleButton : public ToggleButton {
public:
    void SetIsOn(bool on) override;

    void awake() override;
    void start() override;
    void onEnable() override;

private:
    void showManagerState();
};

}  // namespace game

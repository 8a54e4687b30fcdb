#pragma once
// The music switch: shows the music switch and turns the music on or off, storing
// "musicIsOn". Its state objects come from the scene.
#include "game/ui/ToggleButton.h"

namespace game {

class MusicToggleButton : public ToggleButton {
public:
    void SetIsOn(bool on) override;

    void awake() override;
    void start() override;
    void onEnable() override;
};

}  // namespace game

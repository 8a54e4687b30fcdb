#pragma once
// The board border switch: shows the stored "showBorder" and shows or hides the
// running board's border, which stores the choice. Its state objects come from the scene.
#include "game/ui/ToggleButton.h"

namespace game {

class cgBorderToggleButton : public ToggleButton {
public:
    void SetIsOn(bool on) override;

    void awake() override;
    void start() override;
    void onEnable() override;

private:
    void showStoredState();
};

}  // namespace game

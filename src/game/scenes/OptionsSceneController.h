#pragma once
// The buttons of the options scene: Continue starts the board with the chosen sides,
// difficulty and sets; Results opens the results per difficulty and Close shuts it.
#include "game/ui/IButtonHandler.h"
#include "runtime/core/Tracked.h"

namespace rt {
class GameObject;
}

namespace game {

class BoardModeUIHandler;

class OptionsSceneController : public IButtonHandler {
public:
    void HandleButtonClick(GenericButton& button) override;

    rt::Ref<BoardModeUIHandler> boardMode;
    rt::Ref<rt::GameObject> resultsPopup;
};

}  // namespace game

#include "game/scenes/OptionsSceneController.h"

#include "game/menus/BoardModeUIHandler.h"
#include "game/scenes/GameScene.h"
#include "game/ui/GenericButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"

namespace game {

void OptionsSceneController::HandleButtonClick(GenericButton& button) {
    const std::string& name = button.gameObject().name();
    if (name == "ContinueButton") {
        // The handler stores the board mode as it goes; the board reads it when built.
        if (boardMode) boardMode->setEnabled(false);
        rt::SceneManager::current().load(GameScene::kName);
    } else if (name == "ResultsButton") {
        if (resultsPopup) resultsPopup->setActive(true);
    } else if (name == "CloseButton") {
        if (resultsPopup) resultsPopup->setActive(false);
    }
}

}  // namespace game

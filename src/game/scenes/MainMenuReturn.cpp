/*
 * Calls GotoMainMenu on awake, or does nothing without a hub.
 */
#include "game/scenes/MainMenuReturn.h"

#include "game/menus/UIEvents.h"

namespace game {

void MainMenuReturn::awake() {
    if (UIEvents* hub = UIEvents::instance.get()) hub->GotoMainMenu();
}

}  // namespace game

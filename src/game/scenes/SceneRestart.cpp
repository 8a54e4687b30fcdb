/*
 * Makes its own creation the trigger: awake asks the current scene manager for GameScene::kName.
 */
#include "game/scenes/SceneRestart.h"

#include "game/scenes/GameScene.h"
#include "runtime/core/SceneManager.h"

namespace game {

void SceneRestart::awake() { rt::SceneManager::current().load(GameScene::kName); }

}  // namespace game

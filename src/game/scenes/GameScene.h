#pragma once
// The board scene, "GameScene": the board with its 64 square views, pieces,
// border and fit bounds, the controller and engine, the sound and settings
// managers, the attack particles and the interface layer.
#include "runtime/core/SceneManager.h"

namespace rt {
class Scene;
}

namespace game {

class GameScene {
public:
    static constexpr const char* kName = "GameScene";

    static void build(rt::Scene& scene);
    static void registerIn(rt::SceneManager& scenes);
};

}  // namespace game

#pragma once
// The title scene's options screen, passed before every game and opened as settings: who plays
// each side, the difficulty, the board and piece sets, sound and music, and the reset of every
// stored setting; Continue starts the game, Back returns to the title.
namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class ScreenUIManager;
class UIEvents;

class OptionsScreen {
public:
    struct Objects {
        rt::GameObject* screen = nullptr;
        rt::GameObject* backButton = nullptr;
        rt::GameObject* continueButton = nullptr;
    };

    static Objects build(rt::Scene& scene, rt::GameObject& canvas, ScreenUIManager& manager, UIEvents& hub);
};

}  // namespace game

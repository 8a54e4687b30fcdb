#pragma once
// The title scene's options screen, passed before every game and opened as settings: who plays
// each side, the difficulty and the board and pieces sets. Before a game it offers Continue,
// which starts it; as settings it offers Back.
namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class ImageSetCatalogue;
class OrientationLayout;
class ScreenUIManager;

class OptionsScreen {
public:
    struct Objects {
        rt::GameObject* screen = nullptr;
        rt::GameObject* backButton = nullptr;
        rt::GameObject* continueButton = nullptr;
    };

    static Objects build(rt::Scene& scene, rt::GameObject& canvas, OrientationLayout& layout,
                         const ImageSetCatalogue& sets, ScreenUIManager& manager);
};

}  // namespace game

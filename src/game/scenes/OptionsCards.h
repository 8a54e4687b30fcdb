#pragma once
// The two cards of the game options: who plays each side with the difficulty, and the board
// and pieces sets. Upright they stand one above the other, on a wide screen side by side.
namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class BoardModeUIHandler;
class ImageSetCatalogue;
class OrientationLayout;
class PlayerToggleButton;

class OptionsCards {
public:
    struct Objects {
        rt::GameObject* playersCard = nullptr;
        rt::GameObject* setsCard = nullptr;
        BoardModeUIHandler* boardMode = nullptr;
        PlayerToggleButton* white = nullptr;
        PlayerToggleButton* black = nullptr;
    };

    // Centred on `parent`, placed by `layout` for each way the screen is turned.
    static Objects build(rt::Scene& scene, rt::GameObject& parent, OrientationLayout& layout,
                         const ImageSetCatalogue& sets);
};

}  // namespace game

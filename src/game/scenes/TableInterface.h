#pragma once
// The interface layer of the board scene: the menu button, the message line, the
// thinking indicator and progress bar, the moves view, the popup that announces
// the result and the game-over screen.
namespace rt {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace rt

namespace game {

class cgGameOverScriptOrv;

class TableInterface {
public:
    struct Objects {
        rt::GameObject* canvas = nullptr;
        rt::GameObject* menuButton = nullptr;
        rt::Text* message = nullptr;
        rt::GameObject* thinkingIndicator = nullptr;
        rt::GameObject* progressBar = nullptr;
        rt::GameObject* movesView = nullptr;
        rt::Text* movesText = nullptr;
        rt::GameObject* popup = nullptr;
        rt::Text* popupText = nullptr;
        rt::Image* winnerImage = nullptr;
        rt::GameObject* popupContinueButton = nullptr;
        rt::GameObject* gameOverScreen = nullptr;
        cgGameOverScriptOrv* gameOver = nullptr;
    };

    static Objects build(rt::Scene& scene);
};

}  // namespace game

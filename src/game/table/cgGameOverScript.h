#pragma once
// The chess kit's game-over screen: the result line and the two buttons that
// start a new game or leave the board.
#include <functional>
#include <string>

#include "runtime/core/Component.h"

namespace rt {
class Button;
class Text;
}  // namespace rt

namespace game {

class cgGameOverScript : public rt::Component {
public:
    using Action = std::function<void()>;

    // Shows `text` and keeps the two actions for the buttons.
    void initialize(const std::string& text, Action resetBoard, Action mainMenu);
    void ResetBoard();
    void MainMenu();

    rt::Text* displayText = nullptr;
    rt::Button* ResetButton = nullptr;     // bound to ResetBoard by the scene
    rt::Button* MainMenuButton = nullptr;  // bound to MainMenu by the scene
    Action _resetBoard;
    Action _mainMenu;
};

}  // namespace game

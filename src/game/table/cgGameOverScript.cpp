/*
 * Keeps the two actions given to initialize and runs them from the button methods; an empty action
 * makes its button do nothing.
 */
#include "game/table/cgGameOverScript.h"

#include <utility>

#include "runtime/gfx/Text.h"

namespace game {

void cgGameOverScript::initialize(const std::string& text, Action resetBoard, Action mainMenu) {
    if (displayText) displayText->text = text;
    _resetBoard = std::move(resetBoard);
    _mainMenu = std::move(mainMenu);
}

void cgGameOverScript::ResetBoard() {
    if (_resetBoard) _resetBoard();
}

void cgGameOverScript::MainMenu() {
    if (_mainMenu) _mainMenu();
}

}  // namespace game

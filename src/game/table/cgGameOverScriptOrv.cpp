/*
 * Fills whichever statistics texts are set, then leaves the two button actions to the base class,
 * whose ResetBoard and MainMenu run them.
 */
#include "game/table/cgGameOverScriptOrv.h"

#include <string>
#include <utility>

#include "runtime/gfx/Text.h"

namespace game {

void cgGameOverScriptOrv::initialize(const std::string& text, Action resetBoard, Action mainMenu,
                                     int difficultyLevel, int numberOfGamesPlayed, int numberOfWins) {
    if (displayText) displayText->text = text;
    if (difficultyLevelText) difficultyLevelText->text = "DIFFICULTY: " + std::to_string(difficultyLevel);
    if (numberOfGamesPlayedText) numberOfGamesPlayedText->text = std::to_string(numberOfGamesPlayed);
    if (numberOfWinsText) numberOfWinsText->text = std::to_string(numberOfWins);
    // Both actions are moved into the base here, so they must not be used after this call.
    cgGameOverScript::initialize(text, std::move(resetBoard), std::move(mainMenu));
}

}  // namespace game

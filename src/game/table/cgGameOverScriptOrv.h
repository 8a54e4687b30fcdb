#pragma once
// The game's game-over screen: the result line with the difficulty and the
// games played and won at that difficulty.
#include "game/table/cgGameOverScript.h"

namespace game {

class cgGameOverScriptOrv : public cgGameOverScript {
public:
    using cgGameOverScript::initialize;
    void initialize(const std::string& text, Action resetBoard, Action mainMenu, int difficultyLevel,
                    int numberOfGamesPlayed, int numberOfWins);

    rt::Text* difficultyLevelText = nullptr;      // "DIFFICULTY: " and the level
    rt::Text* numberOfGamesPlayedText = nullptr;
    rt::Text* numberOfWinsText = nullptr;
};

}  // namespace game

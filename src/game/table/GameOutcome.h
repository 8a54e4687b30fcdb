#pragma once
// What a finished game means in each board mode: the text announced, what is
// counted for the difficulty level and whether the winner's king is shown.
#include <string>

#include "game/menus/BoardMode.h"

namespace game {

struct GameOutcome {
    enum class Record { Nothing, PlayOnly, Win, Loss, Tie };

    // Both false is a draw.
    static GameOutcome of(BoardMode mode, bool whiteWins, bool blackWins);

    std::string text;
    Record record = Record::Nothing;
    bool humanWon = false;
    bool showWinnerImage = false;  // when a king of the winning side exists
};

}  // namespace game

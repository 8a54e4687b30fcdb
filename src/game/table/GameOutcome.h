#pragma once
// What a finished game means in each board mode: the text announced, what is
// counted for the difficulty level and whether the winner's king is shown.
#include <string>
#include <string_view>

#include "game/menus/BoardMode.h"

namespace game {

struct GameOutcome {
    enum class Record { Nothing, PlayOnly, Win, Loss, Tie };

    static constexpr const char* kStalemate = "Stalemate!";

    // Both false is a draw, announced as `drawText`.
    static GameOutcome of(BoardMode mode, bool whiteWins, bool blackWins, std::string_view drawText = kStalemate);

    std::string text;
    Record record = Record::Nothing;
    bool humanWon = false;
    bool showWinnerImage = false;  // when a king of the winning side exists
};

}  // namespace game

#pragma once
// The game in progress as it is kept between runs: board mode, difficulty, whether the
// board is turned, the start position and the moves, written as a few lines of text.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/menus/BoardMode.h"

namespace chess {
class cgBoard;
}

namespace game {

struct SavedGame {
    static constexpr std::string_view kHeader = "chess-saved-game 1";

    BoardMode mode = BoardMode::PlayerVsEngine;
    int level = 1;
    bool turned = false;
    std::string startFen;            // empty: the standard start
    std::vector<std::string> moves;  // origin and destination, "e2e4"

    static SavedGame of(const chess::cgBoard& board, BoardMode mode, int level, bool turned);
    // Whether a game of this board is worth keeping: a move made, or a start of its own.
    static bool worthKeeping(const chess::cgBoard& board);

    std::string toText() const;
    // Empty, with what is wrong, for text that is not a whole saved game.
    static std::optional<SavedGame> fromText(std::string_view text, std::string& error);

    // The position the game reached, replayed move by move; empty when a move is not legal there.
    std::shared_ptr<chess::cgBoard> replay(std::string& error) const;
};

}  // namespace game

#pragma once
// Where the game in progress is kept: its own file in the data folder, beside the
// preferences, replaced atomically on every save (a crash leaves the old game or the
// new one). A file that cannot be read is logged and moved aside, and nothing else is
// touched.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/table/SavedGame.h"

namespace game {

class SavedGameFile {
public:
    static constexpr std::string_view kFileName = "saved-game";
    static constexpr std::size_t kMaxBytes = 256 * 1024;  // a game of a thousand moves takes 5 KB

    // In the data folder; empty when there is none.
    static std::string path();
    static bool exists();

    // Returns an empty string on success, else what failed.
    static std::string write(const SavedGame& game);
    // The saved game, or empty when there is none or it cannot be read (then it is kept
    // aside as "saved-game.unreadable-<n>").
    static std::optional<SavedGame> read();
    static void remove();
    // Keeps an unreadable file for a bug report instead of reading it again.
    static void moveAside(const std::string& why);
};

}  // namespace game

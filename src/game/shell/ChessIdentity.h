#pragma once
// The game as the runtime names it: the window's title, the data folder, the CHESS_ prefix of the
// environment variables and the name of its files. Existing data folders and files keep loading.
#include "runtime/core/AppIdentity.h"

namespace game {

inline rt::AppIdentity chessIdentity() {
    return {.title = "Chess", .organisation = "ChessGame", .folder = "Chess", .envPrefix = "CHESS_", .fileStem = "chess"};
}

}  // namespace game

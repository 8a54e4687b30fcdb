/*
 * Maps board modes to the words that ChessLevelManager stores and compares on reading, so a
 * changed word makes already saved settings fall back to the default.
 */
#include "game/menus/BoardMode.h"

namespace game {

std::string_view boardModeName(BoardMode mode) {
    switch (mode) {
        case BoardMode::PlayerVsPlayer: return "PlayerVsPlayer";
        case BoardMode::PlayerVsEngine: return "PlayerVsEngine";
        case BoardMode::EngineVsPlayer: return "EngineVsPlayer";
        case BoardMode::EngineVsEngine: return "EngineVsEngine";
        case BoardMode::Undefined: break;
    }
    return "Undefined";
}

}  // namespace game

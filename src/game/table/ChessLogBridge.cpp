/*
 * Installs a sink that captures nothing, so forwarding chess log lines depends on no object's
 * lifetime.
 */
#include "game/table/ChessLogBridge.h"

#include <string_view>

#include "chess/rules/ChessLog.h"
#include "runtime/core/Log.h"

namespace game {

void ChessLogBridge::install() {
    chess::ChessLog::setSink([](std::string_view line) { rt::Log::debug(line); });
}

}  // namespace game

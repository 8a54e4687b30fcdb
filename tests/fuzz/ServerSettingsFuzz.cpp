/*
 * Applies arbitrary text as server settings after resetting the game settings and screen
 * controller, then passes the same text to the integer parser and the log escaper.
 */
#include <string_view>

#include "FuzzTargets.h"
#include "game/shell/GenericGameSettings.h"
#include "game/shell/ScreenController.h"
#include "game/shell/ServerSettings.h"

namespace fuzz {

// The settings file of the operator's server, applied as when it is downloaded.
int serverSettings(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::GenericGameSettings::ResetForTests();
    game::ScreenController::ResetForTests();
    const int applied = game::ServerSettings::ApplySettingsText(text);
    // An entry needs at least three characters, as in "a:1". The 7 characters of "a:1#b:2" allow 7
    // / 3 + 1 = 3, above the two entries present.
    check(applied >= 0 && static_cast<size_t>(applied) <= text.size() / 3 + 1, "more entries applied than written");
    int value = 0;
    game::ServerSettings::ParseInt(text, value);
    game::escapedForLog(text, game::ServerSettings::kMaxLoggedChars);
    return 0;
}

}  // namespace fuzz

/*
 * Loads a decoded preference file into the shared preference store, then has the level managers
 * read and count from it. The stored values can thus be of any number or type the format allows,
 * not just those the game writes. The difficulty must still fall within the levels, and counted
 * results must come out positive.
 */
#include <climits>
#include <string>
#include <variant>

#include "FuzzTargets.h"
#include "TestPreferences.h"
#include "game/menus/ChessLevelManager.h"
#include "runtime/store/PreferenceFormat.h"
#include "runtime/store/PreferenceStore.h"

namespace fuzz {

// A preference file read, then the difficulty, the board mode and the results per
// level as the game reads and counts them.
int levelSettings(const uint8_t* data, size_t size) {
    const rt::PreferenceDecodeResult read =
        rt::PreferenceFormat::decode(std::string(reinterpret_cast<const char*>(data), size), "chess");
    if (!read.ok) return 0;
    // The store is one shared instance, so it is reset before this input's values go in.
    game::test::TestPreferences::reset();
    rt::PreferenceStore& store = rt::PreferenceStore::instance();
    for (const auto& [key, value] : read.values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
        if (const auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
    }
    const int level = game::ChessLevelManager::GetDifficultyLevel();
    check(level >= game::ChessLevelManager::kEasiestLevel && level <= game::ChessLevelManager::kHardestLevel,
          "a difficulty outside the levels");
    game::ChessLevelManager::GetBoardMode();
    // Beside the level read, these numbers try zero, a negative and the largest int as levels.
    for (int n : {level, 0, -1, 6, INT_MAX}) {
        game::LevelManager::AddNumberOfGamesPlayed(n);
        game::LevelManager::AddWinningGame(n);
        game::LevelManager::AddLosingGame(n);
        game::LevelManager::AddTiedGame(n);
        // One result of each kind was just added, so a count of 0 or less means a stored value,
        // such as a negative or INT_MAX, was carried on or wrapped.
        check(game::LevelManager::GetNumberOfPlays(n) > 0 && game::LevelManager::GetNumberOfWins(n) > 0 &&
                  game::LevelManager::GetNumberOfLoses(n) > 0,
              "a counted result is not positive");
        game::LevelManager::GetNumberOfTies(n);
    }
    return 0;
}

}  // namespace fuzz

/*
 * Keeps the result counters of each level as integers in the preference store, where an absent
 * counter reads as 0. Recording a result changes just its own counter: a win adds no play, so a
 * caller has to record the play separately.
 */
#include "game/menus/LevelManager.h"

#include <limits>

#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

// A counter at the largest integer stays there instead of wrapping to a negative count.
int plusOne(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }

}  // namespace

void LevelManager::AddNumberOfGamesPlayed(int levelNumber) { incrementCounter(levelNumber, "plays"); }
void LevelManager::AddWinningGame(int levelNumber) { incrementCounter(levelNumber, "wins"); }
void LevelManager::AddLosingGame(int levelNumber) { incrementCounter(levelNumber, "loses"); }

// Unlike incrementCounter this adds to whatever is stored, so -3 becomes -2 instead of 1.
void LevelManager::AddTiedGame(int levelNumber) {
    store().setInt(levelKey(levelNumber, "ties"), plusOne(GetNumberOfTies(levelNumber)));
}

// Plays and ties come back as stored, even when negative, so DifficultyButton tests for plays <=
// 0.
int LevelManager::GetNumberOfPlays(int levelNumber) { return store().getInt(levelKey(levelNumber, "plays"), 0); }
int LevelManager::GetNumberOfTies(int levelNumber) { return store().getInt(levelKey(levelNumber, "ties"), 0); }
int LevelManager::GetNumberOfWins(int levelNumber) { return positiveCounter(levelNumber, "wins"); }
int LevelManager::GetNumberOfLoses(int levelNumber) { return positiveCounter(levelNumber, "loses"); }

std::string LevelManager::levelKey(int levelNumber, std::string_view suffix) {
    // Level 3 with "wins" gives "level3wins"; changing the pattern would lose sight of saved
    // counters.
    return "level" + std::to_string(levelNumber) + std::string(suffix);
}

void LevelManager::incrementCounter(int levelNumber, std::string_view suffix) {
    std::string key = levelKey(levelNumber, suffix);
    int value = store().getInt(key, 0);
    store().setInt(key, value > 0 ? plusOne(value) : 1);
}

int LevelManager::positiveCounter(int levelNumber, std::string_view suffix) {
    int value = store().getInt(levelKey(levelNumber, suffix), 0);
    return value > 0 ? value : 0;
}

}  // namespace game

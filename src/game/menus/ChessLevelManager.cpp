/*
 * Reads and writes the chess settings through the shared preference store, supplying a default for
 * each absent key. Difficulty is checked on reading, and the mode is kept as a word. A chosen
 * image set is kept twice: as an object reference for this run and as a name in the store. The
 * setters here do not call save; main does so itself after changing settings.
 */
#include "game/menus/ChessLevelManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Singleton.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

constexpr const char* kDifficultyKey = "difficultyLevel";
constexpr const char* kBoardModeKey = "boardMode";
constexpr const char* kBoardSetKey = "selectedBoardImageSet";
constexpr const char* kPiecesSetKey = "selectedPiecesImageSet";

}  // namespace

int ChessLevelManager::GetDifficultyLevel() {
    // A stored 3.7 gives level 3. Clamping comes before the cast because converting NaN or a float
    // beyond the range of int is undefined.
    return static_cast<int>(ClampDifficulty(store().getFloat(kDifficultyKey, kEasiestLevel)));
}

float ChessLevelManager::ClampDifficulty(float stored) {
    const float level = std::isnan(stored) ? kEasiestLevel
                                           : std::clamp(stored, static_cast<float>(kEasiestLevel),
                                                        static_cast<float>(kHardestLevel));
    // NaN is unequal to everything, so a NaN replaced by the easiest level is logged here too.
    if (level != stored) {
        std::ostringstream text;
        text << "difficultyLevel " << stored << " is outside " << kEasiestLevel << ".." << kHardestLevel;
        rt::Log::warning(text.str());
    }
    return level;
}

void ChessLevelManager::SetBoardMode(BoardMode mode) {
    store().setString(kBoardModeKey, boardModeName(mode));
}

BoardMode ChessLevelManager::GetBoardMode() {
    std::string stored = store().getString(kBoardModeKey, "PlayerVsEngine");
    // Undefined is left out, so a stored "Undefined" reads as PlayerVsEngine, like an unknown
    // word.
    constexpr std::array kOrder{BoardMode::PlayerVsEngine, BoardMode::EngineVsPlayer, BoardMode::EngineVsEngine,
                                BoardMode::PlayerVsPlayer};
    for (BoardMode mode : kOrder) {
        if (stored == boardModeName(mode)) return mode;
    }
    return BoardMode::PlayerVsEngine;
}

void ChessLevelManager::SetBoardImageSet(BoardImageSet* imageSet) {
    selectedBoardImageSet = imageSet;
    // Null clears this run's choice but leaves the stored name as it was.
    if (imageSet) store().setString(kBoardSetKey, imageSet->gameObject().name());
}

std::string ChessLevelManager::GetSelectedBoardImageSetName() {
    return store().getString(kBoardSetKey, "BoardImageSetBasic");
}

void ChessLevelManager::SetPiecesImageSet(PiecesImageSet* imageSet) {
    selectedPiecesImageSet = imageSet;
    if (imageSet) store().setString(kPiecesSetKey, imageSet->gameObject().name());
}

std::string ChessLevelManager::GetSelectedPiecesImageSetName() {
    return store().getString(kPiecesSetKey, "PiecesImageSetBasic");
}

void ChessLevelManager::awake() { rt::claimSingleton(*this, instance); }

}  // namespace game

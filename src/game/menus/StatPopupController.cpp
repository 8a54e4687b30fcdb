/*
 * Fills the statistics labels once, at start, with playsText setting how many levels are read from
 * LevelManager.
 */
#include "game/menus/StatPopupController.h"

#include <string>

#include "game/menus/LevelManager.h"
#include "game/menus/NumberText.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

// The lists may differ in length or hold empty references, so a missing label is skipped.
void write(const StatPopupController::Labels& labels, size_t k, const std::string& text) {
    if (k < labels.size() && labels[k]) labels[k]->text = text;
}

}  // namespace

void StatPopupController::start() {
    for (size_t k = 0; k < playsText.size(); ++k) {
        const int level = static_cast<int>(k) + 1;
        const int plays = LevelManager::GetNumberOfPlays(level);
        const int wins = LevelManager::GetNumberOfWins(level);
        write(playsText, k, std::to_string(plays));
        write(winsText, k, std::to_string(wins));
        write(losesText, k, std::to_string(LevelManager::GetNumberOfLoses(level)));
        write(tiesText, k, std::to_string(LevelManager::GetNumberOfTies(level)));
        // The test comes first, so percentN2 is reached with at least one game played.
        write(winPercentText, k, plays <= 0 ? "N/A" : NumberText::percentN2(wins, plays) + "%");
    }
}

}  // namespace game

/*
 * Fills two child labels from the counters that LevelManager keeps for this button's level,
 * skipping a child or text that is missing. Nothing here watches the counters, so UpdateWinRate
 * has to be called again after they change.
 */
#include "game/menus/DifficultyButton.h"

#include <cstdint>
#include <string>

#include "game/menus/LevelManager.h"
#include "game/menus/NumberText.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

void write(rt::GameObject& button, const char* child, const std::string& text) {
    if (rt::GameObject* o = button.findChild(child)) {
        if (auto* label = o->getComponent<rt::Text>()) label->text = text;
    }
}

}  // namespace

// Whole percent, dropping the fraction; wide enough that no count overflows.
void DifficultyButton::UpdateWinRate() {
    const std::int64_t wins = LevelManager::GetNumberOfWins(difficultyLevel);
    const std::int64_t plays = LevelManager::GetNumberOfPlays(difficultyLevel);
    if (plays <= 0) {
        write(gameObject(), "RatioText", "");
        write(gameObject(), "PercentText", "");
        return;
    }
    write(gameObject(), "RatioText", std::to_string(plays) + (plays == 1 ? " PLAY" : " PLAYS"));
    // 2 wins in 3 plays give 200 / 3 = 66, shown as "WIN RATE:66%"; the check above rules out
    // dividing by zero.
    write(gameObject(), "PercentText", "WIN RATE:" + NumberText::grouped(wins * 100 / plays) + "%");
}

}  // namespace game

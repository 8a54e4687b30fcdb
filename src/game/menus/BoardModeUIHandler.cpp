/*
 * Translates between one stored board mode and two human-or-machine toggles, one per colour. A
 * toggle that changes while the panel is open calls back into AdjustDifficultyPanel, but the store
 * is written only on disable.
 */
#include "game/menus/BoardModeUIHandler.h"

#include "game/menus/ChessLevelManager.h"
#include "game/menus/PlayerToggleButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Text.h"

namespace game {

void BoardModeUIHandler::onEnable() {
    const BoardMode mode = ChessLevelManager::GetBoardMode();
    const bool whiteHuman = mode == BoardMode::PlayerVsPlayer || mode == BoardMode::PlayerVsEngine;
    const bool blackHuman = mode == BoardMode::PlayerVsPlayer || mode == BoardMode::EngineVsPlayer;
    if (button1) button1->SetIsOn(whiteHuman);
    if (button2) button2->SetIsOn(blackHuman);
    // Still needed after the toggles' own callbacks: the first one ran before the second toggle
    // was set, and a toggle may have no handler.
    AdjustDifficultyPanel();
}

void BoardModeUIHandler::onDisable() { ChessLevelManager::SetBoardMode(SelectedMode()); }

// A missing toggle counts as a machine, so with neither present the result is EngineVsEngine.
BoardMode BoardModeUIHandler::SelectedMode() const {
    const bool whiteHuman = button1 && button1->IsOn();
    const bool blackHuman = button2 && button2->IsOn();
    if (whiteHuman) return blackHuman ? BoardMode::PlayerVsPlayer : BoardMode::PlayerVsEngine;
    return blackHuman ? BoardMode::EngineVsPlayer : BoardMode::EngineVsEngine;
}

void BoardModeUIHandler::AdjustDifficultyPanel() {
    const bool whiteHuman = button1 && button1->IsOn();
    const bool blackHuman = button2 && button2->IsOn();
    const bool oneMachine = whiteHuman != blackHuman;
    if (difficultySlider) difficultySlider->setActive(oneMachine);
    if (!difficultyNonSlider) return;
    difficultyNonSlider->setActive(!oneMachine);
    if (auto* label = difficultyNonSlider->getComponentInChildren<rt::Text>(true)) {
        if (!oneMachine) label->text = whiteHuman ? kTwoHumansText : kMachineMatchText;
    }
}

}  // namespace game

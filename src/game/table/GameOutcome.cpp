/*
 * Turns the two win flags and the board mode into one result value, without touching any other
 * state. Modes with one human judge the result from that player's side, the others by colour. A
 * mode outside the four gets a neutral text and keeps the defaults, so nothing is recorded.
 */
#include "game/table/GameOutcome.h"

namespace game {

GameOutcome GameOutcome::of(BoardMode mode, bool whiteWins, bool blackWins, std::string_view drawText) {
    GameOutcome outcome;
    const bool draw = !whiteWins && !blackWins;
    switch (mode) {
        case BoardMode::PlayerVsEngine:
        case BoardMode::EngineVsPlayer: {
            const bool humanIsWhite = mode == BoardMode::PlayerVsEngine;
            if (draw) {
                outcome.text = drawText;
                outcome.record = Record::Tie;
                break;
            }
            // A draw has already left the switch, so if white did not win, black did.
            outcome.humanWon = whiteWins ? humanIsWhite : !humanIsWhite;
            outcome.text = outcome.humanWon ? "You Won" : "You Lost";
            outcome.record = outcome.humanWon ? Record::Win : Record::Loss;
            outcome.showWinnerImage = outcome.humanWon;
            break;
        }
        case BoardMode::PlayerVsPlayer:
        case BoardMode::EngineVsEngine:
            outcome.text = whiteWins ? "White Wins" : blackWins ? "Black Wins" : std::string(drawText);
            outcome.record = mode == BoardMode::PlayerVsPlayer ? Record::PlayOnly : Record::Nothing;
            // Both players are human here, so a win by either colour counts as a human win.
            outcome.humanWon = mode == BoardMode::PlayerVsPlayer && !draw;
            outcome.showWinnerImage = !draw;
            break;
        default:
            outcome.text = "Game Over. ";
            break;
    }
    return outcome;
}

}  // namespace game

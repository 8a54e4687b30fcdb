/*
 * Checks the end-of-game result as a pure function of the board mode and the two win flags. Each
 * row of the table names one combination and the four values expected from GameOutcome::of: the
 * text, the kind of record, whether a human won and whether the winner image appears.
 */
#include "game/table/GameOutcome.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::BoardMode;
using game::GameOutcome;
using Record = GameOutcome::Record;

// One combination and its expected result; name becomes the suffix of the test's name, so it must
// be unique and hold only letters, digits or underscores.
struct OutcomeCase {
    const char* name;
    BoardMode mode;
    // With both flags false the game is a draw.
    bool whiteWins;
    bool blackWins;
    const char* text;
    Record record;
    // True for either winner between two humans, but false when two engines play.
    bool humanWon;
    // Not the same as humanWon: a win between two engines shows the image although no human won.
    bool showWinnerImage;
};

class GameOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

// The side the human plays decides the text: a white win reads "You Won" in PlayerVsEngine and
// "You Lost" in EngineVsPlayer. Undefined ignores the win flag.
TEST_P(GameOutcomeTest, FollowsTheModeTable) {
    const OutcomeCase& c = GetParam();
    const GameOutcome outcome = GameOutcome::of(c.mode, c.whiteWins, c.blackWins);
    EXPECT_EQ(outcome.text, c.text);
    EXPECT_EQ(outcome.record, c.record);
    EXPECT_EQ(outcome.humanWon, c.humanWon);
    EXPECT_EQ(outcome.showWinnerImage, c.showWinnerImage);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GameOutcomeTest,
    ::testing::Values(
        OutcomeCase{"HumanWhiteWins", BoardMode::PlayerVsEngine, true, false, "You Won", Record::Win, true, true},
        OutcomeCase{"EngineBlackWins", BoardMode::PlayerVsEngine, false, true, "You Lost", Record::Loss, false, false},
        OutcomeCase{"HumanBlackWins", BoardMode::EngineVsPlayer, false, true, "You Won", Record::Win, true, true},
        OutcomeCase{"EngineWhiteWins", BoardMode::EngineVsPlayer, true, false, "You Lost", Record::Loss, false, false},
        OutcomeCase{"DrawAgainstEngine", BoardMode::EngineVsPlayer, false, false, "Stalemate!", Record::Tie, false,
                    false},
        OutcomeCase{"TwoHumansWhite", BoardMode::PlayerVsPlayer, true, false, "White Wins", Record::PlayOnly, true,
                    true},
        OutcomeCase{"TwoHumansBlack", BoardMode::PlayerVsPlayer, false, true, "Black Wins", Record::PlayOnly, true,
                    true},
        OutcomeCase{"TwoHumansDraw", BoardMode::PlayerVsPlayer, false, false, "Stalemate!", Record::PlayOnly, false,
                    false},
        OutcomeCase{"EnginesWhite", BoardMode::EngineVsEngine, true, false, "White Wins", Record::Nothing, false,
                    true},
        OutcomeCase{"EnginesDraw", BoardMode::EngineVsEngine, false, false, "Stalemate!", Record::Nothing, false,
                    false},
        OutcomeCase{"Undefined", BoardMode::Undefined, true, false, "Game Over. ", Record::Nothing, false, false}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

}  // namespace

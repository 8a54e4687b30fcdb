/*
 * Checks how the index of the move to play is picked from a list of rated moves, with the random
 * numbers under the test's control. Most checks feed scripted draws through ScriptedDraws and
 * compare the chosen index, the ranges asked for, or the state the choice leaves behind. The
 * seeded check uses the default random source instead and so can only bound the result. The
 * handicap rows also follow the tag and the weak depth, which a choice may change.
 */
#include "game/table/EngineMoveChoice.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace {

using game::EngineMoveChoice;

// Keeps the order of the values, so a chosen index can be read straight off the list in the test.
// Move i goes from square i to i + 8, which makes the moves distinct; only val matters here.
chess::cgMoveList rated(const std::vector<int>& values) {
    chess::cgMoveList moves;
    for (size_t i = 0; i < values.size(); ++i) {
        auto move = std::make_shared<chess::cgSimpleMove>(static_cast<uint8_t>(i), static_cast<uint8_t>(i + 8), 0);
        move->val = values[i];
        moves.push_back(move);
    }
    return moves;
}

// Answers each draw from a script and remembers the ranges asked for.
struct ScriptedDraws {
    std::deque<int> answers;
    std::vector<std::pair<int, int>> asked;

    // The returned function holds a pointer to this object, so the script must outlive the
    // EngineMoveChoice built on it.
    EngineMoveChoice::Uniform uniform() {
        return [this](int low, int high) {
            asked.emplace_back(low, high);
            EXPECT_FALSE(answers.empty()) << "more draws than scripted";
            // An exhausted script has already failed the test; returning low keeps the answer
            // inside the asked range so the code under test can still finish.
            const int answer = answers.empty() ? low : answers.front();
            if (!answers.empty()) answers.pop_front();
            return answer;
        };
    }
};

TEST(EngineMoveChoiceTest, NearMovesAreWithinLessThanTheSpillOfTheBest) {
    auto values = [](const chess::cgMoveList& moves) {
        std::vector<int> v;
        for (auto& m : moves) v.push_back(m->val);
        return v;
    };
    // The limit itself is outside: 100 - 77 = 23 is kept, 100 - 76 = 24 is not.
    EXPECT_EQ(values(EngineMoveChoice::findAllMovesNear(rated({100, 90, 77, 76, 50}), 24)),
              (std::vector<int>{100, 90, 77}));
    // The first entry counts as the best even when it is the lowest value, so the distance works
    // in both directions: -27 is 23 away from -50 and stays, -26 is 24 away and goes.
    EXPECT_EQ(values(EngineMoveChoice::findAllMovesNear(rated({-50, -40, -27, -26}), 24)),
              (std::vector<int>{-50, -40, -27}));
    EXPECT_EQ(values(EngineMoveChoice::findAllMovesNear(rated({7}), 24)), (std::vector<int>{7}));
    EXPECT_TRUE(EngineMoveChoice::findAllMovesNear({}, 24).empty());
}

TEST(EngineMoveChoiceTest, EarlyChoiceDrawsAmongTheNearMovesOnly) {
    ScriptedDraws draws{{2}, {}};
    EngineMoveChoice choice(draws.uniform());
    // Three moves are near (100, 90, 77), so a single draw from 0 to 2 is expected and its answer
    // is the index.
    EXPECT_EQ(choice.earlyChoice(rated({100, 90, 77, 76, 50}), false), 2u);
    EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST(EngineMoveChoiceTest, EarlyChoiceOfTwoEnginesSpansTheWholeList) {
    // Two draws are scripted; the second, 4, is the one that becomes the index.
    ScriptedDraws draws{{0, 4}, {}};
    EngineMoveChoice choice(draws.uniform());
    EXPECT_EQ(choice.earlyChoice(rated({100, 90, 77, 76, 50}), true), 4u);
    EXPECT_EQ(draws.asked.back(), (std::pair<int, int>{0, 4}));
}

TEST(EngineMoveChoiceTest, SeededChoiceStaysNearTheBest) {
    EngineMoveChoice choice;
    const chess::cgMoveList moves = rated({300, 290, 280, 277, 250, 0});
    // 277 at index 3 is 23 below the best and 250 at index 4 is 50 below, so no seed may give an
    // index above 3.
    for (int i = 0; i < 200; ++i) EXPECT_LE(choice.earlyChoice(moves, false), 3u);
}

struct HandicapCase {
    const char* name;
    int whiteLive;
    int blackLive;
    bool whiteToMove;
    bool whiteTagged;
    // The exact sequence of answers. In the middle-game rows 70 then 81 leads on to a third draw
    // that is the index, while 71 at once, or 10 then 80, ends with the best move.
    std::vector<int> draws;
    size_t chosen;
    bool whiteTaggedAfter;
    int weakAfter;  // from a weak depth of 3
};

class HandicapTest : public ::testing::TestWithParam<HandicapCase> {};

TEST_P(HandicapTest, ChoosesAndDeepensAsDrawn) {
    const HandicapCase& c = GetParam();
    ScriptedDraws draws{std::deque<int>(c.draws.begin(), c.draws.end()), {}};
    EngineMoveChoice choice(draws.uniform());
    bool tagged = c.whiteTagged;
    // Named variables because the choice changes tagged and weak in place, and the checks below
    // read them afterwards.
    uint8_t weak = 3, strong = 4, endGame = 4;
    const size_t chosen = choice.handicapChoice(
        rated({50, 40, 30, 20, 10}), {c.whiteLive, c.blackLive, c.whiteToMove, tagged, weak, strong, endGame});
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(tagged, c.whiteTaggedAfter);
    EXPECT_EQ(weak, c.weakAfter);
    // Together with the failure inside ScriptedDraws on a missing answer, this pins the number of
    // draws exactly.
    EXPECT_TRUE(draws.answers.empty()) << "fewer draws than scripted";
}

// Black is to move and untagged unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandicapTest,
    ::testing::Values(
        HandicapCase{"MiddleGameRandomMove", 16, 16, false, true, {70, 81, 3}, 3, true, 3},
        HandicapCase{"MiddleGameKeepsBestOnFirstDraw", 16, 16, false, true, {71}, 0, true, 3},
        HandicapCase{"MiddleGameKeepsBestOnSecondDraw", 16, 16, false, true, {10, 80}, 0, true, 3},
        HandicapCase{"MiddleGameTaggedSidePlaysBest", 16, 16, true, true, {70, 81, 3}, 0, true, 3},
        HandicapCase{"EndGameDeepensAndStraysFromBest", 6, 3, false, true, {81, 10, 61, 2, 0}, 2, true, 4},
        HandicapCase{"EndGameRareDeepening", 5, 4, false, true, {96, 81, 0, 0}, 0, true, 4},
        HandicapCase{"EndGameLastDrawOverridesTaggedBest", 6, 3, true, true, {0, 0, 0, 95, 4}, 4, true, 3},
        HandicapCase{"TagChangesSidesWhenTheTaggedSideFallsBehind", 3, 6, true, true, {0, 0, 0}, 0, false, 3}),
    [](const ::testing::TestParamInfo<HandicapCase>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks how draws are judged from a position together with the moves that led to it. A case loads
 * a FEN, plays coordinate moves through the legal move list and compares the verdict for the final
 * position, so the cases come in pairs that lie just on either side of a rule's limit.
 */
#include "game/table/DrawRules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chess/rules/cgBoard.h"

namespace {

using game::DrawRules;

struct DrawCase {
    const char* name;
    const char* fen;
    const char* moves;  // coordinate moves played from the position, "e2e4 e7e5"
    DrawRules::Draw draw;
};

void play(chess::cgBoard& board, const std::string& moves) {
    std::istringstream words(moves);
    for (std::string word; words >> word;) {
        const uint8_t from = board.IndexFromCellName(word.substr(0, 2));
        const uint8_t to = board.IndexFromCellName(word.substr(2, 2));
        chess::cgMovePtr found;
        // The move is taken from the legal list instead of being built from the two squares, so it
        // carries whatever the generator attached to it, and a mistyped case fails with the
        // offending word.
        for (const chess::cgMovePtr& move : board.findStrictLegalMoves(board.whiteTurnToMove())) {
            if (move->from == from && move->to == to) found = move;
        }
        ASSERT_NE(found, nullptr) << word;
        board.move(found);
    }
}

class DrawRulesTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawRulesTest, JudgesThePositionFromItsHistory) {
    chess::cgBoard board;
    std::string error;
    ASSERT_TRUE(board.loadFEN(GetParam().fen, error)) << error;
    play(board, GetParam().moves);
    EXPECT_EQ(DrawRules::of(board), GetParam().draw);
}

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Four half-moves that restore the starting position: played once it has occurred twice, played
// twice it has occurred three times.
constexpr const char* kShuffle = "g1f3 g8f6 f3g1 f6g8 ";
// The first king walk brings the pieces back but loses the castling rights, so the start does not
// count. Three walks are needed for three equal positions.
constexpr const char* kRooks = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* kKingWalk = "e1e2 e8e7 e2e1 e7e8 ";
// After e2e4 the pawn on d4 may capture on e3, but not after the kings have moved. That first
// position therefore differs from the later ones with the same pieces.
constexpr const char* kPassed = "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1";
constexpr const char* kKingsAside = "e8d8 e1d1 d8e8 d1e1 ";

// The fifty-move cases start from the FEN's half-move clock: 99 + 1 = 100 is a draw, 98 + 1 = 99
// is not.
INSTANTIATE_TEST_SUITE_P(
    Positions, DrawRulesTest,
    ::testing::Values(
        DrawCase{"ThirdTimeTheSamePosition", kStart, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", DrawRules::Draw::Repetition},
        DrawCase{"SecondTimeIsNoDraw", kStart, kShuffle, DrawRules::Draw::None},
        DrawCase{"APawnMoveBetweenStartsAfresh", kStart, "g1f3 g8f6 f3g1 f6g8 e2e4 e7e5 g1f3 g8f6 f3g1 f6g8",
                 DrawRules::Draw::None},
        DrawCase{"CastlingRightsLostMakeAnotherPosition", kRooks, "e1e2 e8e7 e2e1 e7e8 e1e2 e8e7 e2e1 e7e8",
                 DrawRules::Draw::None},
        DrawCase{"WithoutCastlingRightsItRepeats", kRooks,
                 "e1e2 e8e7 e2e1 e7e8 e1e2 e8e7 e2e1 e7e8 e1e2 e8e7 e2e1 e7e8", DrawRules::Draw::Repetition},
        DrawCase{"AnEnPassantChanceMakesAnotherPosition", kPassed, "e2e4 e8d8 e1d1 d8e8 d1e1 e8d8 e1d1 d8e8 d1e1",
                 DrawRules::Draw::None},
        DrawCase{"WithoutTheEnPassantChanceItRepeats", kPassed,
                 "e2e4 e8d8 e1d1 d8e8 d1e1 e8d8 e1d1 d8e8 d1e1 e8d8 e1d1 d8e8 d1e1", DrawRules::Draw::Repetition},
        DrawCase{"FiftyQuietMovesEachSide", "4k3/8/8/8/8/8/8/R3K3 w - - 99 80", "a1a2", DrawRules::Draw::FiftyMoves},
        DrawCase{"OneQuietHalfMoveShort", "4k3/8/8/8/8/8/8/R3K3 w - - 98 80", "a1a2", DrawRules::Draw::None},
        DrawCase{"APawnMoveResetsTheCount", "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80", "e2e3", DrawRules::Draw::None},
        DrawCase{"ACaptureResetsTheCount", "4k3/8/8/8/8/8/r7/R3K3 w - - 99 80", "a1a2",
                 DrawRules::Draw::None}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(DrawRulesText, EachDrawHasItsAnnouncement) {
    EXPECT_STREQ(DrawRules::text(DrawRules::Draw::Repetition), "Draw by repetition");
    EXPECT_STREQ(DrawRules::text(DrawRules::Draw::FiftyMoves), "Draw by 50-move rule");
    EXPECT_STREQ(DrawRules::text(DrawRules::Draw::None), "");
}

}  // namespace

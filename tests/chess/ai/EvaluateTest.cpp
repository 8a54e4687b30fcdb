// The static score: material, piece-square tables read at the same index for
// both colours, pairs, castling rights and castled bonuses.
#include <gtest/gtest.h>

#include <string>

#include "SearchTestSupport.h"

namespace chess {
namespace {

struct EvaluateCase {
    const char* name;
    const char* fen;
    int expected;
};

class EvaluateFenTest : public ::testing::TestWithParam<EvaluateCase> {};

TEST_P(EvaluateFenTest, ScoresThePosition) {
    const EvaluateCase& c = GetParam();
    EXPECT_EQ(boardFromFen(c.fen).Evaluate(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, EvaluateFenTest,
    ::testing::Values(
        // The f1 bishop reads -10 and the black bishops read 0: no mirroring.
        EvaluateCase{"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", -10},
        EvaluateCase{"AfterE4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 12},
        EvaluateCase{"WithoutWhiteQueen", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNB1KBNR w KQkq - 0 1", -10 - 9000},
        // 6300 - 6150 material, f1 bishop -10, white's pair +200; a knight never
        // makes a pair. Without rooks both sides count as castled: +85 - 85.
        EvaluateCase{"PairOnlyForTwoBishops", "2b1kn2/8/8/8/8/8/8/2B1KB2 w - - 0 1", 150 - 10 + 200},
        EvaluateCase{"WhiteKnightOnD4", "4k3/8/8/8/3N4/8/8/4K3 w - - 0 1", 3000 + 40},
        EvaluateCase{"BlackKnightOnD4", "4k3/8/8/8/3n4/8/8/4K3 w - - 0 1", -3000 - 40},
        EvaluateCase{"LostCastlingRights", "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1", 22 - 15}),
    [](const ::testing::TestParamInfo<EvaluateCase>& info) { return std::string(info.param.name); });

TEST(EvaluateTest, CastledSideGainsAndKeepsNoRights) {
    cgBoard board = boardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    playMove(board, "e1g1");
    ASSERT_TRUE(board.whiteHasCastled);
    // Rook on f1 reads 7; white castled +85; black keeps both rights -15 - 22.
    EXPECT_EQ(board.Evaluate(), 7 + 85 - 15 - 22);
}

TEST(EvaluateTest, MissingBlackKingCountsAsItsValue) {
    std::vector<int8_t> squares = cgBoard::defaultStartPosition;
    const cgBoard withKing(squares, 8, 8, true);
    squares[4] = 0;
    const cgBoard withoutKing(squares, 8, 8, true);
    EXPECT_EQ(withoutKing.Evaluate() - withKing.Evaluate(), cgValueModifiers::Value_King);
}

}  // namespace
}  // namespace chess

#include <gtest/gtest.h>

#include "chess/rules/Perft.h"
#include "chess/rules/cgBoard.h"

namespace chess {
namespace {

TEST(cgPerftTest, StartPositionPublicApi) {
    cgBoard board;
    EXPECT_EQ(Perft::strict(board, 1), 20u);
    EXPECT_EQ(Perft::strict(board, 2), 400u);
    EXPECT_EQ(Perft::strict(board, 3), 8902u);
    EXPECT_EQ(Perft::strict(board, 4), 197281u);
}

// 2039 under the laws of chess: after 1. Nxd7 the knight attacks b8, and here
// an attacked b8 forbids black's long castling.
TEST(cgPerftTest, CastlingRuleShowsInAMiddleGamePosition) {
    cgBoard board;
    std::string error;
    ASSERT_TRUE(board.loadFEN("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", error));
    EXPECT_EQ(Perft::strict(board, 1), 48u);
    EXPECT_EQ(Perft::strict(board, 2), 2038u);
}

TEST(cgPerftTest, DivideEndsAtOnceWhenStoppedAndCountsInFullOtherwise) {
    cgBoard board;
    FastBoard fast(board);
    std::atomic<bool> stop{false};
    const auto counts = Perft::divide(fast, 3, &stop);
    ASSERT_EQ(counts.size(), 20u);
    uint64_t total = 0;
    for (const auto& entry : counts) total += entry.second;
    EXPECT_EQ(total, 8902u);

    stop = true;
    EXPECT_TRUE(Perft::divide(fast, 10, &stop).empty());
}

}  // namespace
}  // namespace chess

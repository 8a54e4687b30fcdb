#include <gtest/gtest.h>

#include "chess/rules/cgBoard.h"

namespace chess {
namespace {

long strictPerft(cgBoard& board, int depth) {
    const cgMoveList list = board.findStrictLegalMoves(board.whiteTurnToMove());
    if (depth == 1) return static_cast<long>(list.size());
    long nodes = 0;
    for (const auto& m : list) {
        board.move(m);
        nodes += strictPerft(board, depth - 1);
        board.revert();
    }
    return nodes;
}

TEST(cgPerftTest, StartPositionPublicApi) {
    cgBoard board;
    EXPECT_EQ(strictPerft(board, 1), 20);
    EXPECT_EQ(strictPerft(board, 2), 400);
    EXPECT_EQ(strictPerft(board, 3), 8902);
    EXPECT_EQ(strictPerft(board, 4), 197281);
}

// 2039 under the laws of chess: after 1. Nxd7 the knight attacks b8, and here
// an attacked b8 forbids black's long castling.
TEST(cgPerftTest, CastlingRuleShowsInAMiddleGamePosition) {
    cgBoard board;
    std::string error;
    ASSERT_TRUE(board.loadFEN("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", error));
    EXPECT_EQ(strictPerft(board, 1), 48);
    EXPECT_EQ(strictPerft(board, 2), 2038);
}

}  // namespace
}  // namespace chess

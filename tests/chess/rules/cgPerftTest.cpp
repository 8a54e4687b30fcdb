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

}  // namespace
}  // namespace chess

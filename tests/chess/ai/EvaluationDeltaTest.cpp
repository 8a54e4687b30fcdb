// EvaluationDelta against Evaluate: for every legal move of many positions,
// the score worked out before the move, with the castling part the board
// gives after it, is the Evaluate of the position after the move.
#include <gtest/gtest.h>

#include <vector>

#include "SearchTestSupport.h"
#include "chess/ai/EvaluationDelta.h"
#include "chess/rules/FastBoard.h"

namespace chess {
namespace {

std::vector<cgBoard> positionsWithEveryKindOfMove() {
    std::vector<cgBoard> positions = randomPositions(99, 3, 90);
    for (const char* fen : {
             "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",                       // castling, rook pairs
             "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1",                   // en passant
             "1n2k3/P6P/8/8/8/8/p6p/1N2K3 w - - 0 1",                       // promotions, with capture
             "rb2k2r/8/8/8/8/8/8/RB2KB1R b KQkq - 0 1",                     // bishop and rook pairs taken
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
         }) {
        positions.push_back(boardFromFen(fen));
    }
    return positions;
}

TEST(EvaluationDeltaTest, ScoreAfterEveryMoveIsEvaluateAfterIt) {
    for (const cgBoard& position : positionsWithEveryKindOfMove()) {
        FastBoard board(position);
        EvaluationDelta delta(position, board.squares(), board.squareCount());
        std::vector<FastMove> moves(static_cast<size_t>(board.listCapacity()));
        for (const bool white : {true, false}) {
            const int count = board.findLegalMoves(white, moves.data());
            const int before = board.Evaluate();
            for (int i = 0; i < count; ++i) {
                FastMove m = moves[static_cast<size_t>(i)];
                const int worked = delta.scoreAfter(m, before);
                const bool touches = delta.touchesCastling(m);
                const int castlingBefore = board.castlingScore();
                board.move(m);
                delta.played(m);
                const int castlingChange = board.castlingScore() - castlingBefore;
                EXPECT_EQ(worked + castlingChange, board.Evaluate()) << position.boardToString();
                if (!touches) {
                    EXPECT_EQ(castlingChange, 0) << position.boardToString();
                }
                board.revert();
                delta.takenBack(m);
            }
        }
    }
}

}  // namespace
}  // namespace chess

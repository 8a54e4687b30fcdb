/*
 * Loads positions from FEN, plays moves on them and compares the text written back, so that
 * castling, en passant and counter state are checked along with the pieces. Accepted positions go
 * through boardFromFEN, which turns a load error into a test failure; refused ones call loadFEN
 * directly to see its result and error text. Squares are indices counted from a8 = 0 along the
 * ranks down to h1 = 63, so e2 is 52 and e4 is 36. A refused load must leave the board as it was.
 */
#include <gtest/gtest.h>

#include "TestBoards.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgEnPassantMove.h"

namespace chess {
namespace {

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(cgBoardFENTest, WritesTheStartPosition) { EXPECT_EQ(cgBoard().toFEN(), kStart); }

TEST(cgBoardFENTest, RoundTrips) {
    const char* const cases[] = {
        kStart,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 5 40",
        "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 3",
        "rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 2",
        "8/8/8/8/8/8/6k1/K7 w - - 12 60",
    };
    for (const char* fen : cases) EXPECT_EQ(boardFromFEN(fen).toFEN(), fen);
}

TEST(cgBoardFENTest, CountersFollowTheMovesPlayed) {
    cgBoard board;
    const std::pair<int, int> moves[] = {{52, 36}, {12, 28}, {62, 45}, {1, 18}, {45, 62}};
    // The half-move clock is zeroed by the two pawn steps and then counts the three knight moves,
    // while the move number rises only after Black has moved. The e3 target is written although no
    // black pawn could capture there.
    const char* const after[] = {
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
        "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
        "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2",
        "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
        "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 3 3",
    };
    for (size_t i = 0; i < std::size(moves); ++i) {
        board.move(std::make_shared<cgSimpleMove>(moves[i].first, moves[i].second, 0));
        EXPECT_EQ(board.toFEN(), after[i]);
    }
    // Counters read from FEN must carry on, not restart: 7 30 becomes 8 30 after White's king step
    // and 9 31 after Black's. That one king step also drops both K and Q.
    cgBoard fromFen = boardFromFEN("4k3/8/8/8/8/8/8/R3K2R w KQ - 7 30");
    fromFen.move(std::make_shared<cgSimpleMove>(60, 52, 0));
    EXPECT_EQ(fromFen.toFEN(), "4k3/8/8/8/8/8/4K3/R6R b - - 8 30");
    fromFen.move(std::make_shared<cgSimpleMove>(4, 3, 0));
    EXPECT_EQ(fromFen.toFEN(), "3k4/8/8/8/8/8/4K3/R6R w - - 9 31");
}

TEST(cgBoardFENTest, CastlingAvailabilityBecomesTheCounters) {
    cgBoard board = boardFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
    const cgMoveList white = board.findLegalMoves(true);
    EXPECT_TRUE(listHas(board, white, "e1g1"));
    EXPECT_FALSE(listHas(board, white, "e1c1"));
    // Black's moves are requested while White is to move, so the generator has to follow its
    // argument, not the turn.
    const cgMoveList black = board.findLegalMoves(false);
    EXPECT_TRUE(listHas(board, black, "e8c8"));
    EXPECT_FALSE(listHas(board, black, "e8g8"));
    EXPECT_TRUE(board.shortCastlingRights(true));
    EXPECT_FALSE(board.longCastlingRights(true));

    // Kings and rooks all stand at home here, so only the "-" field can take the rights away.
    cgBoard none = boardFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1");
    EXPECT_FALSE(none.shortCastlingRights(true));
    EXPECT_FALSE(none.longCastlingRights(false));
}

TEST(cgBoardFENTest, CornerRooksAreTheCastlingRooksWhateverElseStands) {
    // The extra rook on d4 is index 35 and comes before a1 and h1 in board order, so taking the
    // first two rooks found would give the wrong pair.
    cgBoard board = boardFromFEN("4k3/8/8/8/3R4/8/8/R3K2R w KQ - 0 1");
    EXPECT_EQ(board._whiteRooksStart, (std::vector<uint8_t>{56, 63}));
    const cgMoveList list = board.findLegalMoves(true);
    EXPECT_TRUE(listHas(board, list, "e1c1"));
    EXPECT_TRUE(listHas(board, list, "e1g1"));
}

TEST(cgBoardFENTest, EnPassantTargetBecomesTheLastDoubleStep) {
    // Target d6 is index 19; the black pawn must have gone from 19 - 8 = 11 to 19 + 8 = 27. The
    // loader records that step in moves, where the en passant search finds it.
    cgBoard board = boardFromFEN("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    ASSERT_EQ(board.moves.size(), 1u);
    EXPECT_EQ(board.moves[0]->from, 11);
    EXPECT_EQ(board.moves[0]->to, 27);
    const cgMoveList list = board.findLegalMoves(true);
    // Has to be an ASSERT: front() on an empty list is undefined. The next check also relies on
    // the en passant capture being listed first.
    ASSERT_TRUE(listHas(board, list, "e5d6"));
    EXPECT_NE(dynamic_cast<const cgEnPassantMove*>(list.front().get()), nullptr);
}

TEST(cgBoardFENTest, MalformedPositionsAreRefusedAndChangeNothing) {
    // Apart from broken syntax, some entries contradict the board: K without a rook on h1, a c6
    // target with no pawn on c5, a missing or second white king, a pawn on a8. A half-move clock
    // of 100000 is one above the largest value accepted further down.
    const char* const cases[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/7/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KX - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK - 0 1",
        "4k3/8/8/8/8/8/8/4K3 w K - 0 1",
        "4k3/8/8/3pP3/8/8/8/4K3 w - e3 0 1",
        "4k3/8/8/3pP3/8/8/8/4K3 w - c6 0 1",
        "4k3/8/8/3pP3/8/8/8/4K3 w - d66 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1x",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQQBNR w kq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w kq - 0 1",
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 100000 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 2147483648",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999999999999",
    };
    for (const char* fen : cases) {
        SCOPED_TRACE(fen);
        cgBoard board;
        // Playing e2e4 first makes the board differ from a fresh one, so a failed load that reset
        // it to the start position would be noticed.
        board.move(std::make_shared<cgSimpleMove>(52, 36, 0));
        const std::string before = board.toFEN();
        std::string error;
        EXPECT_FALSE(board.loadFEN(fen, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(board.toFEN(), before);
        EXPECT_EQ(board.moves.size(), 1u);
    }
}

TEST(cgBoardFENTest, PositionsNoGameReachesAreRefusedWithTheReason) {
    // The error text is compared word for word, so rewording a message in the loader means
    // changing it here too.
    const struct {
        const char* fen;
        const char* reason;
    } cases[] = {
        {"8/8/8/3kK3/8/8/8/8 w - - 0 1", "the kings stand on adjacent squares"},
        {"8/8/8/8/8/8/1k6/K7 b - - 0 1", "the kings stand on adjacent squares"},
        {"4k3/8/8/8/8/8/8/4RK2 w - - 0 1", "the side not to move (black) is in check"},
        {"k7/8/2Q5/8/8/8/8/7K w - - 0 1", "the side not to move (black) is in check"},
        {"4k3/8/8/8/8/8/3p4/4K3 b - - 0 1", "the side not to move (white) is in check"},
        {"4k3/8/8/8/8/5n2/8/4K3 b - - 0 1", "the side not to move (white) is in check"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        cgBoard board;
        std::string error;
        EXPECT_FALSE(board.loadFEN(c.fen, error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(board.toFEN(), kStart);
    }
    // The side to move may be in check, even twice.
    for (const char* fen : {"4k3/8/8/8/8/8/8/4RK2 b - - 0 1", "4k3/8/8/8/8/5n2/8/r3K3 w - - 0 1"}) {
        // In the second position the rook on a1 and the knight on f3 both attack e1.
        EXPECT_EQ(boardFromFEN(fen).toFEN(), fen);
    }
}

TEST(cgBoardFENTest, TheLargestMoveCountersAreReadAndWrittenOnWithoutWrapping) {
    cgBoard board = boardFromFEN("4k3/8/8/8/8/8/8/4K2R w K - 99999 99999");
    EXPECT_EQ(board.toFEN(), "4k3/8/8/8/8/8/8/4K2R w K - 99999 99999");
    // Neither move is a capture or a pawn step, so the clock gains two and passes 99999: the limit
    // holds for reading, not for playing on. The rook leaving h1 also ends the K right.
    board.move(std::make_shared<cgSimpleMove>(sq("h1"), sq("h2"), 0));
    board.move(std::make_shared<cgSimpleMove>(sq("e8"), sq("d8"), 0));
    EXPECT_EQ(board.toFEN(), "3k4/8/8/8/8/8/7R/4K3 w - - 100001 100000");
}

}  // namespace
}  // namespace chess

/*
 * Checks the board's setup, the playing and taking back of moves, copying, castling rights and
 * scoring, largely by reading its public fields. White pieces have positive codes and Black's are
 * negative: 1 pawn, 2 rook, 3 knight, 5 queen, 6 king, with 0 for an empty square. A move is a
 * shared record: move() writes the captured piece and any promotion into it, and revert() undoes
 * the latest record in the history. Tests that go back several plies therefore call revert() once
 * per recorded move, newest first.
 */
#include "chess/rules/cgBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestBoards.h"
#include "chess/rules/ChessLog.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgCustomBoardSettings.h"
#include "chess/rules/cgEnPassantMove.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {
namespace {

using Squares = std::vector<uint8_t>;

// Returns a shared pointer so that a test can keep the record and read what the board wrote into
// it during the move.
cgMovePtr simple(uint8_t from, uint8_t to) { return std::make_shared<cgSimpleMove>(from, to, 0); }

TEST(cgBoardTest, SetupOfTheStandardBoard) {
    const cgBoard b;
    EXPECT_EQ(b.squares, cgBoard::defaultStartPosition);
    // The marker is the square count plus one, so 64 is off the board without being the marker.
    EXPECT_EQ(b.illegalCellIndex, 65);
    EXPECT_EQ(b._whitePromotionBelow, 8);
    EXPECT_EQ(b._blackPromotionAbove, 55);
    EXPECT_EQ(b._pawnDoubleMoveDistance, 16);
    EXPECT_EQ(b._halfwaySquare, 32);
    EXPECT_EQ(b.SquareNames.size(), 64u);
    EXPECT_EQ(b.SquareNames[0], "a8");
    EXPECT_EQ(b.SquareNames[60], "e1");
    EXPECT_EQ(b._whiteRooksStart, (Squares{56, 63}));
    EXPECT_EQ(b._blackRooksStart, (Squares{0, 7}));
    EXPECT_EQ(b._whiteKingStart, 60);
    EXPECT_EQ(b._blackKingStart, 4);
    // Cross squares run from the king outwards and include b1, which the king never passes but
    // which must be empty for the rook.
    EXPECT_EQ(b._whiteLeftCastleCrossSquares, (Squares{59, 58, 57}));
    EXPECT_EQ(b._whiteRightCastleCrossSquares, (Squares{61, 62}));
    EXPECT_EQ(b._blackLeftCastleCrossSquares, (Squares{3, 2, 1}));
    EXPECT_EQ(b._blackRightCastleCrossSquares, (Squares{5, 6}));
    EXPECT_EQ(b._whiteKingLeftCastleTo, 58);
    EXPECT_EQ(b._whiteRookLeftCastleTo, 59);
    EXPECT_EQ(b._whiteKingRightCastleTo, 62);
    EXPECT_EQ(b._whiteRookRightCastleTo, 61);
    EXPECT_EQ(b._blackKingLeftCastleTo, 2);
    EXPECT_EQ(b._blackRookRightCastleTo, 5);
    EXPECT_FALSE(b.whiteHasCastled);
    EXPECT_TRUE(b.whiteTurnToMove());
}

// Cases are filled by position, so a field added or moved here has to be matched in every row of
// the table below.
struct SizeCase {
    int width, height;
    uint8_t promotionBelow, promotionAbove, doubleStep, halfway, illegal;
    Squares whiteRooks;
    uint8_t whiteKing;
    Squares whiteLeftCross;
    uint8_t whiteLeftKingTo, whiteLeftRookTo;
    Squares whiteRightCross;
    uint8_t whiteRightKingTo, whiteRightRookTo;
    int whiteRightCounter;
    Squares blackRooks;
    uint8_t blackKing;
};

TEST(cgBoardTest, DerivedRulesOnOtherSizes) {
    // Expected values follow from width and height. For 9x9, promotion lies below 9 and above 81 -
    // 9 - 1 = 71, a double step is 18, and the halfway square is 9 * (9 / 2) = 36 with the
    // division rounded down, not 81 / 2 = 40.
    const SizeCase cases[] = {
        {10, 8, 10, 69, 20, 40, 81, {71, 78}, 75, {74, 73, 72}, 73, 74, {76, 77}, 77, 76, 0, {1, 8}, 5},
        {9, 9, 9, 71, 18, 36, 82, {72, 79}, 76, {75, 74, 73}, 74, 75, {77, 78}, 78, 77, 0, {0, 7}, 4},
        {6, 7, 6, 35, 12, 18, 43, {36}, 40, {39, 38, 37}, 38, 39, {}, 0, 0, 255, {0}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const cgBoard b(*cgCustomBoardSettings::GeneratePlacements_(c.width, c.height),
                        static_cast<uint8_t>(c.width), static_cast<uint8_t>(c.height), true);
        EXPECT_EQ(b._whitePromotionBelow, c.promotionBelow);
        EXPECT_EQ(b._blackPromotionAbove, c.promotionAbove);
        EXPECT_EQ(b._pawnDoubleMoveDistance, c.doubleStep);
        EXPECT_EQ(b._halfwaySquare, c.halfway);
        EXPECT_EQ(b.illegalCellIndex, c.illegal);
        EXPECT_EQ(b._whiteRooksStart, c.whiteRooks);
        EXPECT_EQ(b._whiteKingStart, c.whiteKing);
        EXPECT_EQ(b._whiteLeftCastleCrossSquares, c.whiteLeftCross);
        EXPECT_EQ(b._whiteKingLeftCastleTo, c.whiteLeftKingTo);
        EXPECT_EQ(b._whiteRookLeftCastleTo, c.whiteLeftRookTo);
        EXPECT_EQ(b._whiteRightCastleCrossSquares, c.whiteRightCross);
        // The 6-wide board has a single rook, which counts as the left one. Without a right-hand
        // rook there are no castling targets to compare, so the zeros in that row go unused.
        if (!c.whiteRightCross.empty()) {
            EXPECT_EQ(b._whiteKingRightCastleTo, c.whiteRightKingTo);
            EXPECT_EQ(b._whiteRookRightCastleTo, c.whiteRightRookTo);
        }
        EXPECT_EQ(b._whiteRightRookMoves, c.whiteRightCounter);
        EXPECT_EQ(b._blackRooksStart, c.blackRooks);
        EXPECT_EQ(b._blackKingStart, c.blackKing);
        EXPECT_EQ(b.SquareNames.size(), static_cast<size_t>(c.width * c.height));
        // The last square is the bottom right corner, so a 10-wide board must end in "j1".
        EXPECT_EQ(b.SquareNames.back(), std::string(1, static_cast<char>('a' + c.width - 1)) + "1");
    }
}

TEST(cgBoardTest, MoveAndRevertOfAPawnStep) {
    cgBoard b;
    b.move(simple(52, 36));
    EXPECT_EQ(b.squares[36], 1);
    EXPECT_EQ(b.squares[52], 0);
    EXPECT_FALSE(b.whiteTurnToMove());
    EXPECT_EQ(b.moveCount, 1);
    EXPECT_EQ(b.moves.size(), 1u);
    b.revert();
    EXPECT_EQ(b.squares, cgBoard::defaultStartPosition);
    EXPECT_TRUE(b.whiteTurnToMove());
    EXPECT_EQ(b.revertCount, 1);
    // moveCount is a running total of moves played and is not lowered by a take-back; the length
    // of moves gives the current depth.
    EXPECT_EQ(b.moveCount, 1);
}

TEST(cgBoardTest, ShortCastlingAndItsTakeBack) {
    cgBoard b = boardFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // The first two arguments are the king's squares and the last two the rook's, here e1 to g1
    // and h1 to f1.
    const auto castling = std::make_shared<cgCastlingMove>(60, 62, 30, 63, 61);
    b.move(castling);
    EXPECT_EQ(b.squares[62], 6);
    EXPECT_EQ(b.squares[61], 2);
    EXPECT_EQ(b.squares[60], 0);
    EXPECT_EQ(b.squares[63], 0);
    EXPECT_TRUE(b.whiteHasCastled);
    EXPECT_EQ(b._whiteKingMoves, 1);
    // Castling is counted on the king alone. The rook's counter stays at zero even though the rook
    // has left h1, so take-back has only the king's counter to restore.
    EXPECT_EQ(b._whiteRightRookMoves, 0);
    EXPECT_EQ(castling->capturedType, 0);
    b.revert();
    EXPECT_EQ(b.squares[60], 6);
    EXPECT_EQ(b.squares[63], 2);
    EXPECT_EQ(b.squares[61], 0);
    EXPECT_EQ(b.squares[62], 0);
    EXPECT_FALSE(b.whiteHasCastled);
    EXPECT_EQ(b._whiteKingMoves, 0);
}

// The castled flag belongs to the side that castled; a rook beside the king
// swaps places with it, so its start square keeps the king.
TEST(cgBoardTest, CastlingMovesBothPiecesAndItsTakeBackRestoresThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint8_t, int8_t>> pieces;
        bool white;
        uint8_t kingFrom, kingTo, rookFrom, rookTo;
    };
    // In the second case king and rook trade 60 and 59. Clearing the origin squares after placing
    // the pieces would wipe one of them out.
    const Case cases[] = {
        {"black long", {{0, -2}, {4, -6}, {60, 6}}, false, 4, 2, 0, 3},
        {"white with the rook beside the king", {{4, -6}, {59, 2}, {60, 6}, {63, 2}}, true, 60, 59, 59, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int8_t> squares(64, 0);
        for (auto [square, code] : c.pieces) squares[square] = code;
        cgBoard b(squares, 8, 8, true);
        // Boards built from a bare square list carry no side to move from a FEN, so the turn is
        // set by hand.
        b._whiteTurnToMove = c.white;
        const int8_t king = c.white ? 6 : -6;
        const int8_t rook = c.white ? 2 : -2;
        // A reference, because the flag is read again after the move and after the take-back. The
        // other side's flag is copied instead, since its earlier value is what counts: a side
        // without rooks already starts as castled, as Black does in the second case.
        bool& castled = c.white ? b.whiteHasCastled : b.blackHasCastled;
        const bool otherCastled = c.white ? b.blackHasCastled : b.whiteHasCastled;
        b.move(std::make_shared<cgCastlingMove>(c.kingFrom, c.kingTo, 30, c.rookFrom, c.rookTo));
        EXPECT_EQ(b.squares[c.kingTo], king);
        EXPECT_EQ(b.squares[c.rookTo], rook);
        // Counting the rooks catches one lost or doubled in the swap, which looking at the two
        // target squares alone could miss.
        EXPECT_EQ(std::count(b.squares.begin(), b.squares.end(), rook), std::count(squares.begin(), squares.end(), rook));
        EXPECT_TRUE(castled);
        b.revert();
        EXPECT_EQ(b.squares, squares);
        EXPECT_FALSE(castled);
        EXPECT_EQ(c.white ? b.blackHasCastled : b.whiteHasCastled, otherCastled);
        EXPECT_EQ(c.white ? b._whiteKingMoves : b._blackKingMoves, 0);
    }
}

TEST(cgBoardTest, PromotionsBecomeQueensAndTurnBackIntoPawns) {
    struct Case {
        const char* fen;
        uint8_t from, to;
        int8_t queen, pawn, captured;
    };
    // Plain moves are enough to promote: a7 to a8 is 8 to 0, a7 takes b8 is 8 to 1, and h2 to h1
    // is 55 to 63. The capture checks that take-back restores both the pawn and the rook.
    const Case cases[] = {
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", 8, 0, 5, 1, 0},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", 8, 1, 5, 1, -2},
        {"4k3/8/8/8/8/8/7p/4K3 b - - 0 1", 55, 63, -5, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        cgBoard b = boardFromFEN(c.fen);
        const auto m = simple(c.from, c.to);
        b.move(m);
        EXPECT_EQ(b.squares[c.to], c.queen);
        EXPECT_TRUE(m->queened);
        EXPECT_EQ(m->capturedType, c.captured);
        b.revert();
        EXPECT_EQ(b.squares[c.from], c.pawn);
        EXPECT_EQ(b.squares[c.to], c.captured);
        EXPECT_TRUE(m->queened);  // the record keeps what was written into it
        EXPECT_EQ(m->capturedType, c.captured);
    }
}

TEST(cgBoardTest, EnPassantRemovesThePawnBesideAndPutsItBack) {
    cgBoard b = boardFromFEN("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
    b.move(simple(11, 27));
    // The white pawn goes from e5 (28) to d6 (19), an empty square, while the pawn it takes stands
    // on d5 (27). That square is passed separately, as the destination does not hold the captured
    // piece.
    const auto capture = std::make_shared<cgEnPassantMove>(28, 19, 127, 27);
    b.move(capture);
    EXPECT_EQ(b.squares[19], 1);
    EXPECT_EQ(b.squares[28], 0);
    EXPECT_EQ(b.squares[27], 0);
    EXPECT_EQ(capture->capturedType, -1);
    b.revert();
    EXPECT_EQ(b.squares[28], 1);
    EXPECT_EQ(b.squares[27], -1);
    EXPECT_EQ(b.squares[19], 0);
}

TEST(cgBoardTest, RookCountersCountOnlyMovesAwayFromTheStartSquare) {
    cgBoard b = boardFromFEN("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
    b.move(simple(56, 48));
    EXPECT_EQ(b._whiteLeftRookMoves, 1);
    b.move(simple(4, 5));
    // Coming home to a1 leaves the counter at 1, so the castling right stays lost. Take-back has
    // to mirror this: undoing the return changes nothing, and only undoing the first departure
    // brings the counter back to 0.
    b.move(simple(48, 56));
    EXPECT_EQ(b._whiteLeftRookMoves, 1);
    b.revert();
    b.revert();
    b.revert();
    EXPECT_EQ(b._whiteLeftRookMoves, 0);
}

TEST(cgBoardTest, PlaceholderIsRecordedAndChangesNothingElse) {
    cgBoard b;
    // Both squares hold the marker 65. Such a record enters the history without passing the turn,
    // so the side to move can't be worked out from the number of records.
    const auto placeholder = simple(b.illegalCellIndex, b.illegalCellIndex);
    b.move(placeholder);
    EXPECT_EQ(b.moves.size(), 1u);
    EXPECT_EQ(b.squares, cgBoard::defaultStartPosition);
    EXPECT_TRUE(b.whiteTurnToMove());
    b.revert();
    EXPECT_TRUE(b.moves.empty());
    EXPECT_TRUE(b.whiteTurnToMove());
}

TEST(cgBoardTest, OffBoardRecordsChangeNothingEitherWay) {
    cgBoard b;
    b.move(simple(52, 64));  // one past the last square, short of illegalCellIndex
    // Here only the origin is off the board. Square 36 is valid, so a move or take-back that
    // checked the destination alone would write to it.
    b.move(simple(70, 36));
    EXPECT_EQ(b.squares, cgBoard::defaultStartPosition);
    b.revert();
    b.revert();
    EXPECT_EQ(b.squares, cgBoard::defaultStartPosition);
    EXPECT_TRUE(b.moves.empty());
}

TEST(cgBoardTest, MissingMoveIsLoggedAndIgnored) {
    std::vector<std::string> lines;
    auto previous = ChessLog::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    cgBoard b;
    b.move(nullptr);
    // The sink holds a reference to the local vector, so the earlier sink must be back in place
    // before this test returns; later log lines would otherwise go to a destroyed object.
    ChessLog::setSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"move is NULL"}));
    EXPECT_TRUE(b.moves.empty());
    EXPECT_EQ(b.moveCount, 0);
}

TEST(cgBoardTest, RevertOnEmptyHistoryDoesNothing) {
    cgBoard b;
    b.revert();
    // An empty history isn't counted as a take-back, so revertCount tells how many moves were
    // really undone.
    EXPECT_EQ(b.revertCount, 0);
    EXPECT_EQ(b.squares, cgBoard::defaultStartPosition);
}

TEST(cgBoardTest, RevertToStartAfterTenMoves) {
    cgBoard b;
    for (int i = 0; i < 10; ++i) b.move(b.findStrictLegalMoves(b.whiteTurnToMove()).front());
    // The result is the board itself, not a copy, so calls can be chained on it.
    EXPECT_EQ(&b.revertToStart(), &b);
    EXPECT_EQ(b.squares, cgBoard::defaultStartPosition);
    EXPECT_TRUE(b.moves.empty());
    EXPECT_TRUE(b.whiteTurnToMove());
}

TEST(cgBoardTest, DuplicateIsIndependent) {
    cgBoard b = boardFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    b.move(std::make_shared<cgCastlingMove>(60, 62, 30, 63, 61));
    b.move(simple(0, 8));
    cgBoard copy = b.duplicate();
    EXPECT_EQ(copy.squares, b.squares);
    ASSERT_EQ(copy.moves.size(), 2u);
    // Records are cloned, not shared, because move() writes into them. The clone must also keep
    // its dynamic type: a castling move copied as a plain one would leave the rook behind on
    // take-back.
    EXPECT_NE(copy.moves[0], b.moves[0]);
    EXPECT_EQ(copy.moves[0]->to, b.moves[0]->to);
    EXPECT_NE(dynamic_cast<cgCastlingMove*>(copy.moves[0].get()), nullptr);
    EXPECT_EQ(copy._blackLeftRookMoves, 1);
    EXPECT_EQ(copy._whiteKingMoves, 1);
    EXPECT_FALSE(copy.whiteHasCastled);  // setup's value: white still has rooks
    EXPECT_EQ(copy.moveCount, 0);

    // Two take-backs after one new move reach into the copied history and undo a8 to a7 in the
    // copy. The original must still have its rook on 8 and both its records.
    copy.move(simple(61, 5));
    copy.revert();
    copy.revert();
    EXPECT_EQ(b.squares[8], -2);
    EXPECT_EQ(b.moves.size(), 2u);
    EXPECT_EQ(b._blackLeftRookMoves, 1);
    EXPECT_EQ(b.moveCount, 2);
}

TEST(cgBoardTest, OneRookIsTheLeftRook) {
    std::vector<int8_t> squares(64, 0);
    squares[60] = 6;
    squares[63] = 2;
    squares[4] = -6;
    const cgBoard b(squares, 8, 8, true);
    // With one rook, left and right no longer describe the side of the king: h1 is to the king's
    // right but is listed as the left rook. The value 255 in the other counter marks a rook that
    // doesn't exist.
    EXPECT_EQ(b._whiteRooksStart, (Squares{63}));
    EXPECT_EQ(b._whiteLeftRookMoves, 0);
    EXPECT_EQ(b._whiteRightRookMoves, 255);
    EXPECT_TRUE(b.blackHasCastled);  // no black rook
    EXPECT_FALSE(b.whiteHasCastled);
}

TEST(cgBoardTest, CastlingRightsFollowCountersAndFlagOnly) {
    cgBoard b;
    // Bishops, knights and queens still stand between king and rooks, yet the rights are there:
    // they say whether castling may still happen in this game, not whether it can be played now.
    EXPECT_TRUE(b.longCastlingRights(true));
    EXPECT_TRUE(b.shortCastlingRights(false));
    // Fields are set directly, with no move played, to show that one rook's counter affects its
    // own side only, while the castled flag ends the right whatever the counters say.
    b._whiteRightRookMoves = 1;
    EXPECT_FALSE(b.shortCastlingRights(true));
    EXPECT_TRUE(b.longCastlingRights(true));
    b.blackHasCastled = true;
    EXPECT_FALSE(b.longCastlingRights(false));
}

TEST(cgBoardTest, EvaluateScoresFromWhitesSide) {
    cgBoard b;
    // The balanced start position scores -10, not 0, so the other expectations are measured from
    // there: e2e4 gains 22, and taking White's queen off d1 costs exactly 9000.
    EXPECT_EQ(b.Evaluate(), -10);
    b.move(simple(52, 36));
    EXPECT_EQ(b.Evaluate(), 12);
    cgBoard noQueen;
    noQueen.squares[59] = 0;
    EXPECT_EQ(noQueen.Evaluate(), -10 - 9000);
}

TEST(cgBoardTest, EvaluateReadsNothingBeyondTheTables) {
    std::vector<int8_t> squares(80, 0);
    squares[5] = -6;
    squares[75] = 6;
    squares[70] = 3;   // beyond the 64-entry tables: material only
    squares[35] = -3;  // d5 on a 10-wide board is index 35, which reads the table entry of d4
    const cgBoard wide(squares, 10, 8, true);
    // The knights' material cancels out, which leaves the black knight's table entry with its sign
    // turned. White's knight on 70 and king on 75 lie past entry 63 and must add nothing
    // positional.
    EXPECT_EQ(wide.Evaluate(), 3000 - 3000 - cgValueModifiers::Positions_Knight[35]);
}

}  // namespace
}  // namespace chess

/*
 * Checks which moves a board lists for a side, in what order and with what weight. findLegalMoves
 * settles pins, checks and castling but can still contain king moves onto covered squares;
 * findStrictLegalMoves drops those by way of verifyLegality, which plays a king move and takes it
 * back. Most tests set up a position from a FEN, build one or both lists and look moves up by
 * their text. Castling and en passant also depend on the moves played before, so some tests play
 * moves first and then ask for the list.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TestBoards.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"

namespace chess {
namespace {

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> result;
    // Splits on whitespace, so an empty column of a case table yields no words and its loop checks
    // nothing.
    for (std::string word; stream >> word;) result.push_back(word);
    return result;
}

TEST(cgLegalMovesTest, StartPositionOrderedByGainThenGenerationOrder) {
    cgBoard b;
    const cgMoveList list = b.findLegalMoves(true);
    // The text fixes the complete order, best gain first, so a change in the generator's order or
    // in how equal gains are sorted shows up here. Example: e2e4 gains 22 and stands third, while
    // b1c3 with 30 leads.
    EXPECT_EQ(movesText(b, list),
              "b1c3 g1f3 e2e4 c2c3 c2c4 d2d3 d2d4 e2e3 f2f3 f2f4 b1a3 g1h3 g2g4 a2a3 b2b3 g2g3 h2h3 b2b4 a2a4 h2h4");
    EXPECT_EQ(list.front()->positionalVal, 30);
    EXPECT_EQ(list[2]->positionalVal, 22);
    EXPECT_EQ(list.back()->positionalVal, -10);
}

TEST(cgLegalMovesTest, EnPassantFieldsFollowTheLastDoubleStep) {
    cgBoard b;
    b.move(std::make_shared<cgSimpleMove>(52, 36, 0));
    // The fields are read after the reply list has been built. The double step 52 to 36 passes
    // over 44: that is where a capturing pawn would land, while the pawn it removes stands on 36.
    // The single step 12 to 20 then has to clear the field to illegalCellIndex, or the old chance
    // would live on.
    b.findLegalMoves(false);
    EXPECT_EQ(b._enPassantSquare, 44);
    EXPECT_EQ(b._enPassantCapturesOn, 36);
    b.move(std::make_shared<cgSimpleMove>(12, 20, 0));
    b.findLegalMoves(true);
    EXPECT_EQ(b._enPassantSquare, b.illegalCellIndex);
}

// One position per row; the listed moves must be in (or absent from) the side
// to move's lists.
struct ListCase {
    const char* name;
    const char* fen;
    const char* legal;       // all in findLegalMoves
    const char* notLegal;    // none in findLegalMoves
    const char* notStrict;   // in findLegalMoves but removed by verifyLegality
};

TEST(cgLegalMovesTest, CastlingCheckPinAndKingSafetyRules) {
    // Castling looks at where the opponent can move, and the square beside the rook counts as
    // well: a rook on b8 refuses e1c1 although the king would only pass d1 to c1. The last column
    // shows what only playing the move reveals. With a rook on a1 and the king on e1, the king
    // itself blocks the line, so e1f1 is listed; once the king stands on f1 the rook reaches it
    // and the strict list drops the move.
    const ListCase cases[] = {
        {"both castlings offered", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1 e1g1", "", ""},
        {"knight reaching b1 stops long castling", "r3k2r/8/8/8/8/n7/8/R3K2R w KQkq - 0 1", "e1g1", "e1c1", ""},
        {"knight reaching g1 stops short castling", "r3k2r/8/8/8/8/7n/8/R3K2R w KQkq - 0 1", "e1c1", "e1g1", ""},
        {"black: knight reaching b8 stops long castling", "r3k2r/8/N7/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8", "e8c8",
         ""},
        {"black: knight reaching g8 stops short castling", "r3k2r/8/7N/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "e8g8",
         ""},
        {"an attacked b1 stops long castling", "1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", "e1c1", ""},
        {"a pawn's forward step onto g1 stops short castling", "4k3/8/8/8/8/8/6p1/R3K2R w KQ - 0 1", "e1c1", "e1g1",
         ""},
        {"pawns do not attack crossing squares", "4k3/8/8/8/8/8/4p3/R3K2R w KQ - 0 1", "e1c1 e1g1", "", ""},
        {"no castling while in check", "4k3/8/8/8/8/8/3n4/R3K2R w KQ - 0 1", "", "e1c1 e1g1", ""},
        {"no castling without castlingAllowed rights", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", "", "e1c1 e1g1", ""},
        {"pinned knight has no moves", "4k3/8/8/b7/8/8/3N4/4K3 w - - 0 1", "", "d2b1 d2b3 d2c4 d2e4 d2f3 d2f1", ""},
        {"pinned bishop moves along the pin and takes the pinner", "4k3/8/8/b7/8/8/3B4/4K3 w - - 0 1",
         "d2c3 d2b4 d2a5", "d2e3 d2c1 d2e1", ""},
        {"a piece of the pinner's side between does not lift the pin", "4k3/8/8/8/8/8/8/rN1nK3 w - - 0 1", "",
         "b1a3 b1c3 b1d2", ""},
        {"double check leaves king moves only", "4k2R/8/8/8/8/2B2n2/8/r3K3 w - - 0 1", "e1e2 e1f2",
         "c3a1 c3d2 h8e8 h8h1", ""},
        {"knight check: king moves and captures of the knight", "4k3/8/8/8/8/5n2/6P1/4K2R w K - 0 1",
         "g2f3 e1d1 e1f1", "g2g3 g2g4 h1h2 e1g1", ""},
        {"king beside an enemy pawn's diagonal", "4k3/8/8/8/8/3p4/8/4K3 w - - 0 1", "e1e2 e1f2", "", "e1e2"},
        {"king onto a defended piece", "3rk3/8/8/8/8/8/3r4/4K3 w - - 0 1", "e1d2 e1f1", "e1d1 e1e2 e1f2", "e1d2"},
        {"king along the checking line away from a rook", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1f1 e1d2 e1e2 e1f2",
         "e1d1", "e1f1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cgBoard b = boardFromFEN(c.fen);
        const bool white = b.whiteTurnToMove();
        const cgMoveList legal = b.findLegalMoves(white);
        // Built second on the same board, so generating the first list must leave the position as
        // it was.
        const cgMoveList strict = b.findStrictLegalMoves(white);
        for (const auto& m : words(c.legal)) EXPECT_TRUE(listHas(b, legal, m)) << m << " in " << movesText(b, legal);
        for (const auto& m : words(c.notLegal)) EXPECT_FALSE(listHas(b, legal, m)) << m;
        for (const auto& m : words(c.notStrict)) {
            // Both halves matter: a move missing from the first list as well would pass the second
            // check without verifyLegality having refused it.
            EXPECT_TRUE(listHas(b, legal, m)) << m;
            EXPECT_FALSE(listHas(b, strict, m)) << m;
        }
    }
}

TEST(cgLegalMovesTest, ADefenderPinnedByItsOwnRulesDoesNotDefend) {
    // The black bishop defends h6 but is pinned to its king by the bishop on
    // a1, so black's list has no capture on h6 and the king may take there.
    cgBoard b = boardFromFEN("7k/6b1/7p/7K/8/8/8/B7 w - - 0 1");
    const cgMoveList strict = b.findStrictLegalMoves(true);
    EXPECT_TRUE(listHas(b, strict, "h5h6"));
    EXPECT_FALSE(listHas(b, strict, "h5g5"));  // the pawn's diagonal
}

TEST(cgLegalMovesTest, CastlingRecordsCarryTheRookAndWeight30) {
    cgBoard b = boardFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    int found = 0;
    for (const auto& m : b.findLegalMoves(true)) {
        // A castling is told from an ordinary king move by its record type, which also carries the
        // rook's start and target. For the long side the king goes 60 to 58 and the rook 56 to 59.
        const auto* castling = dynamic_cast<const cgCastlingMove*>(m.get());
        if (!castling) continue;
        ++found;
        EXPECT_EQ(m->positionalVal, 30);
        EXPECT_EQ(m->from, 60);
        if (m->to == 58) {
            EXPECT_EQ(castling->secondFrom, 56);
            EXPECT_EQ(castling->secondTo, 59);
        } else {
            EXPECT_EQ(m->to, 62);
            EXPECT_EQ(castling->secondFrom, 63);
            EXPECT_EQ(castling->secondTo, 61);
        }
    }
    EXPECT_EQ(found, 2);
}

TEST(cgLegalMovesTest, RookMovedAwayAndBackKeepsCastlingRefused) {
    cgBoard b = boardFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // Both a-file rooks step out and return, in alternating turns, so the squares end up exactly
    // as the FEN gave them. Only the move history can tell that long castling is gone; a check of
    // the squares alone would still offer it. The h1 rook has not moved and keeps e1g1.
    for (auto [from, to] : {std::pair{56, 48}, {0, 8}, {48, 56}, {8, 0}}) {
        b.move(std::make_shared<cgSimpleMove>(static_cast<uint8_t>(from), static_cast<uint8_t>(to), 0));
    }
    const cgMoveList list = b.findLegalMoves(true);
    EXPECT_FALSE(listHas(b, list, "e1c1"));
    EXPECT_TRUE(listHas(b, list, "e1g1"));
}

TEST(cgLegalMovesTest, EnPassantCannotAnswerTheDoubleStepsCheck) {
    cgBoard b = boardFromFEN("4k3/3p4/8/4P3/4K3/8/8/8 b - - 0 1");
    b.move(std::make_shared<cgSimpleMove>(11, 27, 0));
    const cgMoveList list = b.findLegalMoves(true);
    EXPECT_FALSE(listHas(b, list, "e5d6"));
    EXPECT_TRUE(listHas(b, list, "e4d5"));

    // With the king on e1 the double step gives no check, so the capture is offered.
    cgBoard quiet = boardFromFEN("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
    quiet.move(std::make_shared<cgSimpleMove>(11, 27, 0));
    const cgMoveList replies = quiet.findLegalMoves(true);
    ASSERT_TRUE(listHas(quiet, replies, "e5d6"));
    // The capture weighs 127 and is therefore expected at the front of the sorted list.
    const auto& capture = replies.front();
    ASSERT_NE(dynamic_cast<const cgEnPassantMove*>(capture.get()), nullptr);
    // The captured pawn stands on 27, not on the target d6, which is 19; the record has to name it
    // so that the right square is emptied.
    EXPECT_EQ(dynamic_cast<const cgEnPassantMove&>(*capture).attackingSquare, 27);
    EXPECT_EQ(capture->positionalVal, 127);
}

TEST(cgLegalMovesTest, StalemateGivesThePlaceholderAndAnEmptyStrictList) {
    cgBoard b = boardFromFEN("k7/8/1Q6/8/8/8/8/4K3 b - - 0 1");
    const cgMoveList legal = b.findLegalMoves(false);
    // With no move to offer, the list still holds one record whose squares are both
    // illegalCellIndex. An empty() test on this list therefore does not detect the end of the
    // game; the strict list is empty, and isChecked then tells stalemate from mate.
    ASSERT_EQ(legal.size(), 1u);
    EXPECT_EQ(legal[0]->from, b.illegalCellIndex);
    EXPECT_EQ(legal[0]->to, b.illegalCellIndex);
    EXPECT_EQ(legal[0]->positionalVal, 0);
    EXPECT_TRUE(b.findStrictLegalMoves(false).empty());
    EXPECT_FALSE(b.isChecked(false));
}

TEST(cgLegalMovesTest, CheckmateIsAnEmptyStrictListInCheck) {
    cgBoard b = boardFromFEN("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
    // The king cannot take on b7 because the white king on b6 would recapture, and the queen
    // covers a7 and b8.
    EXPECT_TRUE(b.findStrictLegalMoves(false).empty());
    EXPECT_TRUE(b.isChecked(false));
}

TEST(cgLegalMovesTest, CaptureWeights) {
    // White can take the black king, left en prise as only a search plays, and a rook.
    cgBoard b = boardFromFEN("8/8/8/8/k7/8/4K3/rQ6 b - - 0 1");
    // The move is played without a legality test, which is what lets the king step next to the
    // queen.
    b.move(std::make_shared<cgSimpleMove>(sq("a4"), sq("b3"), 0));
    const cgMoveList list = b.findLegalMoves(true);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(movesText(b, {list[0]}), "b1a1");
    // The rook capture outranks the king capture, 127 to 50, so the first entry of a list does not
    // tell whether the king can be taken.
    EXPECT_EQ(list[0]->positionalVal, 127);
    EXPECT_EQ(movesText(b, {list[1]}), "b1b3");
    EXPECT_EQ(list[1]->positionalVal, 50);
}

TEST(cgLegalMovesTest, VerifyLegalityCountsOneMoveAndOneRevertForKingMovesOnly) {
    cgBoard b = boardFromFEN("4k3/8/8/8/8/3p4/8/4K3 w - - 0 1");
    const auto kingMove = std::make_shared<cgSimpleMove>(60, 52, 0);
    // The pawn on d3 covers e2, so the move is refused, and finding that out takes one real move
    // and one revert. The counters keep both, while the history and the side to move must come
    // back unchanged.
    EXPECT_FALSE(b.verifyLegality(kingMove));
    EXPECT_EQ(b.moveCount, 1);
    EXPECT_EQ(b.revertCount, 1);
    EXPECT_TRUE(b.moves.empty());
    EXPECT_TRUE(b.whiteTurnToMove());
    EXPECT_TRUE(b.verifyLegality(std::make_shared<cgSimpleMove>(43, 51, 0)));  // not a king move: not tested
    // Still 1: the pawn move was accepted without being played.
    EXPECT_EQ(b.moveCount, 1);
    // The placeholder from an empty list is refused too, which is how the strict list becomes
    // empty in a stalemate.
    EXPECT_FALSE(b.verifyLegality(std::make_shared<cgSimpleMove>(b.illegalCellIndex, b.illegalCellIndex, 0)));
}

}  // namespace
}  // namespace chess

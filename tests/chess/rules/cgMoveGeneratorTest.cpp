/*
 * Checks the tables of target squares that moves are later picked from, without regard to other
 * pieces. cgMoveGenerator lists the targets of a piece from one square, with negative markers
 * between the rays; cgMoveSet takes such a list with its start square and piece code and adds a
 * positional gain for each entry. The last test looks at the dictionary of these sets a board
 * builds, and at which sets black pieces share with white ones.
 */
#include "chess/rules/cgMoveGenerator.h"

#include <gtest/gtest.h>

#include "chess/rules/cgBoard.h"
#include "chess/rules/cgMoveSet.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {
namespace {

using List = std::vector<int>;

struct SetCase {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so one table can hold calls
    // to different generator methods.
    List (*emulate)(const cgMoveGenerator&, int);
    int square;
    List expected;
};

TEST(cgMoveGeneratorTest, TargetListsOnTheStandardBoard) {
    // In the sliding lists -1 closes every ray, even an empty one: the rook on a8 has two rays
    // that leave the board at once, hence the leading pair. Knights and kings need no markers. For
    // pawns -2 parts the forward steps from the captures, and -1 follows a double step: e2 gives
    // 44, 36, then -1, -2, then 43 and 45. On its last row a pawn keeps just the -2.
    const SetCase cases[] = {
        {"rook a8", [](const cgMoveGenerator& g, int s) { return g.EmulateRookAt(s); }, 0,
         {-1, -1, 8, 16, 24, 32, 40, 48, 56, -1, 1, 2, 3, 4, 5, 6, 7, -1}},
        {"bishop a8", [](const cgMoveGenerator& g, int s) { return g.EmulateBishopAt(s); }, 0,
         {-1, -1, -1, 9, 18, 27, 36, 45, 54, 63, -1}},
        {"knight a8", [](const cgMoveGenerator& g, int s) { return g.EmulateKnightAt(s); }, 0, {17, 10}},
        {"knight h8", [](const cgMoveGenerator& g, int s) { return g.EmulateKnightAt(s); }, 7, {13, 22}},
        {"knight e4", [](const cgMoveGenerator& g, int s) { return g.EmulateKnightAt(s); }, 36,
         {19, 21, 26, 42, 51, 53, 30, 46}},
        {"king e1", [](const cgMoveGenerator& g, int s) { return g.EmulateKingAt(s); }, 60, {59, 61, 53, 52, 51}},
        {"white pawn e2", [](const cgMoveGenerator& g, int s) { return g.EmulatePawnAt(s, true); }, 52,
         {44, 36, -1, -2, 43, 45}},
        {"white pawn a2", [](const cgMoveGenerator& g, int s) { return g.EmulatePawnAt(s, true); }, 48,
         {40, 32, -1, -2, 41}},
        {"black pawn e6", [](const cgMoveGenerator& g, int s) { return g.EmulatePawnAt(s, false); }, 20,
         {28, -2, 27, 29}},
        {"white pawn on its last row", [](const cgMoveGenerator& g, int s) { return g.EmulatePawnAt(s, true); }, 3,
         {-2}},
        {"black pawn on its last row", [](const cgMoveGenerator& g, int s) { return g.EmulatePawnAt(s, false); }, 60,
         {-2}},
        {"white pawn on the first row", [](const cgMoveGenerator& g, int s) { return g.EmulatePawnAt(s, true); }, 60,
         {52, -2, 51, 53}},
        {"queen h1", [](const cgMoveGenerator& g, int s) { return g.EmulateQueenAt(s); }, 63,
         {62, 61, 60, 59, 58, 57, 56, -1, -1, -1, -1, -1, -1, 55, 47, 39, 31, 23, 15, 7, -1, 54, 45, 36, 27, 18, 9, 0,
          -1}},
    };
    const cgMoveGenerator generator(8, 8);
    for (const auto& c : cases) EXPECT_EQ(c.emulate(generator, c.square), c.expected) << c.name;
}

TEST(cgMoveGeneratorTest, DirectionsAndBordersFollowTheWidth) {
    const cgMoveGenerator g(10, 8);
    // Steps follow from the width: one row down and one column left is 10 - 1 = 9.
    EXPECT_EQ(g.LEFT_DOWN_, 9);
    EXPECT_EQ(g.RIGHT_UP_, -9);
    EXPECT_EQ(g.UP_, -10);
    EXPECT_EQ(g._rightBorder.front(), 9);
    EXPECT_EQ(g._rightBorder.back(), 79);
    EXPECT_EQ(g._whitePawnRow.front(), 60);
    EXPECT_EQ(g._blackPawnRow.back(), 19);
    // This is the number of cells, one more than the last valid index 79.
    EXPECT_EQ(g._maxCellIndex, 80);
}

TEST(cgMoveSetTest, PositionalValuesReadTheTablesWithoutMirroring) {
    const cgMoveGenerator g(8, 8);
    const cgMoveSet pawn(g.EmulatePawnAt(52, true), 52, 1);
    // Each value is the table entry of the target minus that of the start square, in step with the
    // move list. The two zeros in the middle belong to the markers -1 and -2, so both vectors keep
    // the same indices.
    EXPECT_EQ(pawn.positionalValues, (std::vector<int8_t>{15, 22, 0, 0, 15, 15}));
    const cgMoveSet king(g.EmulateKingAt(60), 60, 6);
    EXPECT_EQ(king.positionalValues, (std::vector<int8_t>(5, 0)));
    // The black pawn reads the same table entries as a white pawn would.
    const cgMoveSet blackPawn(g.EmulatePawnAt(12, false), 12, -1);
    EXPECT_EQ(blackPawn.positionalValues[0], cgValueModifiers::Positions_Pawn[20]);
    EXPECT_EQ(blackPawn.positionalValues[1], cgValueModifiers::Positions_Pawn[28]);
}

TEST(cgMoveSetTest, TargetsBeyondTheTablesReadZero) {
    const cgMoveGenerator g(10, 8);
    const cgMoveSet knight(g.EmulateKnightAt(52), 52, 3);  // 52 is inside the 64-entry tables
    for (size_t i = 0; i < knight.moves.size(); ++i) {
        const int target = knight.moves[i];
        // From 52 the knight also reaches 64, 71 and 73, past the tables. Their own entry counts
        // as 0, but the start square's entry is still subtracted.
        const int expected = (target < 64 ? cgValueModifiers::Positions_Knight[static_cast<size_t>(target)] : 0) -
                             cgValueModifiers::Positions_Knight[52];
        EXPECT_EQ(knight.positionalValues[i], expected) << target;
    }
    // From beyond the tables: the gain is the target's entry, 0 for targets beyond too.
    const cgMoveSet far(g.EmulateRookAt(75), 75, 2);
    for (size_t i = 0; i < far.moves.size(); ++i) {
        const int target = far.moves[i];
        // A rook's list contains -1 markers, so the lower bound is checked here as well, unlike
        // for the knight.
        const int expected = target >= 0 && target < 64 ? cgValueModifiers::Positions_Rook[static_cast<size_t>(target)] : 0;
        EXPECT_EQ(far.positionalValues[i], expected) << target;
    }
}

TEST(cgMoveSetTest, SquaresAbove127StayTargets) {
    const cgMoveGenerator g(12, 12);
    // In eight signed bits 139 would turn into -117 and look like a marker, so targets need a
    // wider type.
    const cgMoveSet king(g.EmulateKingAt(140), 140, 6);
    EXPECT_EQ(std::vector<int16_t>(king.moves.begin(), king.moves.end()),
              (std::vector<int16_t>{139, 141, 129, 128, 127}));
}

TEST(cgMoveSetTest, DictionaryKeysAndSharedSetsForBlackPieces) {
    const cgBoard board;
    // 448 is 7 times 64: six piece types plus a separate black pawn, on 64 squares. A key is the
    // type followed by the square, so "512" is type 5 on 12 and "20" is type 2 on 0.
    EXPECT_EQ(board._allHypotheticalMoves.size(), 448u);
    EXPECT_EQ(board._allHypotheticalMoves.at("512").type, 5);
    EXPECT_EQ(board._allHypotheticalMoves.at("-112").type, -1);
    EXPECT_EQ(board._allHypotheticalMoves.at("20").from, 0);
    // The addresses are compared because a black rook uses the very same set as a white one. Pawns
    // move in opposite directions, so theirs must differ.
    EXPECT_EQ(&board._findMoveSetFor(-2, 0), &board._findMoveSetFor(2, 0));
    EXPECT_EQ(&board._findMoveSetFor(-1, 12), &board._allHypotheticalMoves.at("-112"));
    EXPECT_NE(&board._findMoveSetFor(-1, 12), &board._findMoveSetFor(1, 12));
}

}  // namespace
}  // namespace chess

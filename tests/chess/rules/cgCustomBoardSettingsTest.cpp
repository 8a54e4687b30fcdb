/*
 * Checks how start placements for different board sizes are keyed, generated and kept. The
 * registry is static and lives as long as the test process, so a size registered in one test stays
 * taken for those that run after it; GeneratePlacements_ is called directly where a freshly
 * computed layout is wanted. The last test hands such a layout to a board and follows castling on
 * ten columns from the move list through move and revert.
 */
#include "chess/rules/cgCustomBoardSettings.h"

#include <gtest/gtest.h>

#include "TestBoards.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"

namespace chess {
namespace {

TEST(cgCustomBoardSettingsTest, SizeKeys) {
    EXPECT_EQ(cgCustomBoardSettings::GetKey(8, 8), "8x8");
    EXPECT_EQ(cgCustomBoardSettings::GetKey(10, 8), "10x8");
}

TEST(cgCustomBoardSettingsTest, StandardSizeGeneratesTheStartPositionOnce) {
    const cgPlacement first = cgCustomBoardSettings::GetPiecePlacements(8, 8);
    EXPECT_EQ(*first, cgBoard::defaultStartPosition);
    // Compares the shared pointers, not the contents: the second call has to hand back the object
    // the first one stored.
    EXPECT_EQ(cgCustomBoardSettings::GetPiecePlacements(8, 8), first);
}

TEST(cgCustomBoardSettingsTest, FirstRegistrationStays) {
    const auto mine = std::make_shared<std::vector<int8_t>>(42, int8_t{0});
    const auto later = std::make_shared<std::vector<int8_t>>(42, int8_t{1});
    cgCustomBoardSettings::AddPiecePlacement(6, 7, mine);
    cgCustomBoardSettings::AddPiecePlacement(6, 7, later);
    EXPECT_EQ(cgCustomBoardSettings::GetPiecePlacements(6, 7), mine);
}

TEST(cgCustomBoardSettingsTest, GeneratedBackRowsAreCentredOrCut) {
    struct Case {
        int width, height;
        std::vector<int8_t> whiteBackRow;
    };
    // The eight pieces start at half the spare width, with ties going to the even number: width 9
    // gives 0.5 and margin 0, 11 gives 1.5 and margin 2, 13 gives 2.5 and margin 2. Width 6 keeps
    // the left end and drops the last knight and rook.
    const Case cases[] = {
        {9, 9, {2, 3, 4, 5, 6, 4, 3, 2, 0}},
        {10, 8, {0, 2, 3, 4, 5, 6, 4, 3, 2, 0}},
        {11, 8, {0, 0, 2, 3, 4, 5, 6, 4, 3, 2, 0}},
        {13, 8, {0, 0, 2, 3, 4, 5, 6, 4, 3, 2, 0, 0, 0}},
        {6, 7, {2, 3, 4, 5, 6, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cgCustomBoardSettings::GetKey(c.width, c.height));
        const cgPlacement p = cgCustomBoardSettings::GeneratePlacements_(c.width, c.height);
        ASSERT_EQ(p->size(), static_cast<size_t>(c.width * c.height));
        const auto row = [&](int r) {
            return std::vector<int8_t>(p->begin() + r * c.width, p->begin() + (r + 1) * c.width);
        };
        EXPECT_EQ(row(c.height - 1), c.whiteBackRow);
        std::vector<int8_t> blackBack = c.whiteBackRow;
        for (auto& code : blackBack) code = static_cast<int8_t>(-code);
        EXPECT_EQ(row(0), blackBack);
        for (int f = 0; f < c.width; ++f) {
            // Pawns stand only in front of a piece, so the margins stay empty on the pawn rows
            // too.
            EXPECT_EQ(row(c.height - 2)[static_cast<size_t>(f)], c.whiteBackRow[static_cast<size_t>(f)] ? 1 : 0);
            EXPECT_EQ(row(1)[static_cast<size_t>(f)], c.whiteBackRow[static_cast<size_t>(f)] ? -1 : 0);
            EXPECT_EQ(row(2)[static_cast<size_t>(f)], 0);
        }
    }
}

TEST(cgCustomBoardSettingsTest, WideBoardOffersBothCastlingsWhenTheWayIsClear) {
    std::vector<int8_t> squares = *cgCustomBoardSettings::GeneratePlacements_(10, 8);
    // Row 7 starts at 70 with an empty margin, which puts the rooks on 71 and 78 and the king on
    // 75; these are the five squares between them.
    for (int square : {72, 73, 74, 76, 77}) squares[static_cast<size_t>(square)] = 0;
    cgBoard b(squares, 10, 8, true);
    int found = 0;
    for (const auto& m : b.findStrictLegalMoves(true)) {
        const auto* castling = dynamic_cast<const cgCastlingMove*>(m.get());
        if (!castling) continue;
        ++found;
        EXPECT_EQ(m->from, 75);
        if (m->to == 73) {
            EXPECT_EQ(castling->secondFrom, 71);
            EXPECT_EQ(castling->secondTo, 74);
        } else {
            EXPECT_EQ(m->to, 77);
            EXPECT_EQ(castling->secondFrom, 78);
            EXPECT_EQ(castling->secondTo, 76);
        }
        // Each castling is taken back before the next one, since both records were generated for
        // the same position.
        b.move(m);
        EXPECT_EQ(b.squares[m->to], 6);
        EXPECT_EQ(b.squares[castling->secondTo], 2);
        EXPECT_EQ(b.squares[castling->secondFrom], 0);
        b.revert();
    }
    EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace chess

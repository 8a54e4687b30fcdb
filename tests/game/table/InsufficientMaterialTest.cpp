/*
 * Checks which positions count as drawn for lack of material. Each row loads a FEN into a fresh
 * board and passes only its squares and width to the decision, so side to move and move counters
 * play no part.
 */
#include "game/table/InsufficientMaterial.h"

#include <gtest/gtest.h>

#include <string>

#include "chess/rules/cgBoard.h"

namespace {

struct MaterialCase {
    const char* name;
    const char* fen;
    // True in the table for bare kings, a single knight or bishop, and bishops that all stand on
    // one square colour, whichever side owns them. For example b2 and c1 are both dark (file plus
    // rank is 4 each), so two such bishops still draw.
    bool draw;
};

class InsufficientMaterialTest : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(InsufficientMaterialTest, DecidesByThePiecesLeft) {
    chess::cgBoard board;
    std::string error;
    // Stops here on a bad FEN, since the verdict below would then be about some other position.
    ASSERT_TRUE(board.loadFEN(GetParam().fen, error)) << error;
    EXPECT_EQ(game::InsufficientMaterial::isDraw(board.squares, board.boardWidth), GetParam().draw);
}

// c1 and f8 are dark squares, f1 and c8 light ones.
INSTANTIATE_TEST_SUITE_P(
    Positions, InsufficientMaterialTest,
    ::testing::Values(MaterialCase{"KingsOnly", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
                      MaterialCase{"OneKnight", "4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", true},
                      MaterialCase{"OneBishop", "4k3/8/8/8/8/8/8/2b1K3 w - - 0 1", true},
                      MaterialCase{"BishopsOnOneColourBothSides", "4kb2/8/8/8/8/8/8/2B1K3 w - - 0 1", true},
                      MaterialCase{"TwoBishopsOfOneSideOnOneColour", "4k3/8/8/8/8/8/1B6/2B1K3 w - - 0 1", true},
                      MaterialCase{"BishopsOnBothColours", "2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false},
                      MaterialCase{"KnightAgainstKnight", "1n2k3/8/8/8/8/8/8/1N2K3 w - - 0 1", false},
                      MaterialCase{"TwoKnights", "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", false},
                      MaterialCase{"BishopAgainstKnight", "1n2k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false},
                      MaterialCase{"Pawn", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false},
                      MaterialCase{"Rook", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", false},
                      MaterialCase{"Queen", "3qk3/8/8/8/8/8/8/4K3 w - - 0 1", false}),
    [](const ::testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.name); });

}  // namespace

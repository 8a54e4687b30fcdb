/*
 * Checks how a board set maps rows and columns to sprites, and whether the catalogue's boards look
 * right. The mapping is tested on made-up art whose pixels hold their own index. The real sets are
 * judged by average brightness, by the frame's clear middle and solid band, and, for sets of 64
 * tiles, by how the tiles differ.
 */
#include "game/art/BoardArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ArtMeasures.h"
#include "game/art/ArtCatalogue.h"

namespace game {
namespace {

// Averages over every pixel and ignores alpha. The pixmap must not be empty, or the division is 0
// / 0 and gives NaN.
double meanLuma(const Pixmap& p) {
    double sum = 0;
    for (uint32_t v : p.rgba) sum += Color::fromRgba(v).luma();
    return sum / static_cast<double>(p.rgba.size());
}

// Each sprite is a single pixel whose value is its index, so reading at(0, 0) tells which sprite
// was picked.
BoardArt numbered(size_t count) {
    BoardArt art;
    for (size_t i = 0; i < count; ++i) art.sprites.emplace_back(1, 1, static_cast<uint32_t>(i));
    return art;
}

// Compares all 2016 pairs for a difference in pixels, then checks brightness by colour. It indexes
// 64 tiles without a check, so the caller must pass that many.
void expectTilesVaryButMatch(const std::string& name, const std::vector<Pixmap>& tiles) {
    SCOPED_TRACE(name);
    for (size_t i = 0; i < 64; ++i)
        for (size_t j = i + 1; j < 64; ++j) EXPECT_NE(tiles[i].rgba, tiles[j].rgba) << i << " " << j;
    // Tile 0 (row 1, column 1) is dark, tile 1 light; every other tile is close to its colour's.
    double dark = meanLuma(tiles[0]), light = meanLuma(tiles[1]);
    // Index i stands for row i / 8 and column i % 8, both from 0. Tile 8 gives 1 + 0 = 1, odd and
    // so light; tile 9 gives 1 + 1 = 2, even and so dark.
    for (size_t i = 0; i < 64; ++i) EXPECT_NEAR(meanLuma(tiles[i]), (i / 8 + i % 8) % 2 == 0 ? dark : light, 0.08) << i;
}

// Rows and columns count from 1, and expected is the index of the sprite that should be picked.
struct SquareCase {
    size_t sprites;
    int row, col;
    uint32_t expected;
};

class BoardSpriteForTest : public testing::TestWithParam<SquareCase> {};

TEST_P(BoardSpriteForTest, PicksTheSquaresSprite) {
    const SquareCase& c = GetParam();
    BoardArt art = numbered(c.sprites);
    EXPECT_EQ(art.spriteFor(c.row, c.col).at(0, 0), c.expected);
}

// With two sprites the index is (row + col) % 2, so row 5, column 2 gives 7 % 2 = 1. With 64 it is
// (row - 1) * 8 + (col - 1), so row 3, column 5 gives 16 + 4 = 20.
INSTANTIATE_TEST_SUITE_P(Squares, BoardSpriteForTest,
                         testing::Values(SquareCase{2, 1, 1, 0}, SquareCase{2, 1, 2, 1}, SquareCase{2, 2, 1, 1},
                                         SquareCase{2, 8, 8, 0}, SquareCase{2, 5, 2, 1}, SquareCase{64, 1, 1, 0},
                                         SquareCase{64, 3, 5, 20}, SquareCase{64, 8, 8, 63},
                                         SquareCase{64, 1, 8, 7}),
                         [](const testing::TestParamInfo<SquareCase>& info) {
                             return std::to_string(info.param.sprites) + "SpritesRow" + std::to_string(info.param.row) +
                                    "Col" + std::to_string(info.param.col);
                         });

class BoardSetTest : public testing::TestWithParam<std::string> {
protected:
    // The pointer is not checked for null, which holds as long as the parameters come from
    // boardSetNames().
    const BoardArt& set() { return *ArtCatalogue::shared().boardSet(GetParam()); }
};

TEST_P(BoardSetTest, EvenSquaresAreDarkAndOddSquaresLight) {
    // With rows following ranks, row 1 column 1 is a1, a dark square.
    double darkSquare = meanLuma(set().spriteFor(1, 1)), lightSquare = meanLuma(set().spriteFor(1, 2));
    EXPECT_GT(lightSquare - darkSquare, 0.25);
    // The two first squares set the dividing line, and every square must then fall on its own
    // colour's side of it.
    double middle = (darkSquare + lightSquare) / 2;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            double luma = meanLuma(set().spriteFor(row, col));
            if ((row + col) % 2 == 0)
                EXPECT_LT(luma, middle) << row << "," << col;
            else
                EXPECT_GT(luma, middle) << row << "," << col;
        }
}

TEST(TiledBoardSetTest, EachSquareIsItsOwnCutOfTheMaterialButAlike) {
    for (const std::string& name : ArtCatalogue::boardSetNames()) {
        const auto& tiles = ArtCatalogue::shared().boardSet(name)->sprites;
        // Sets with two sprites are passed over, since their squares repeat by design.
        if (tiles.size() == 64) expectTilesVaryButMatch(name, tiles);
    }
}

TEST_P(BoardSetTest, FrameSurroundsTheSquaresAndLeavesThemClear) {
    const Pixmap& frame = set().border;
    // The frame spans the eight squares plus a border on both sides, rounded to whole pixels.
    int expected = static_cast<int>(std::lround((8 + 2 * ArtCatalogue::kBorderSquares) * ArtCatalogue::kBorderPixelsPerSquare));
    ASSERT_EQ(frame.width, expected);
    ASSERT_EQ(frame.height, expected);
    int band = static_cast<int>(ArtCatalogue::kBorderSquares * ArtCatalogue::kBorderPixelsPerSquare);
    // Starting and ending two pixels inside the band keeps the samples off its inner edge and away
    // from the rounded corners; every seventh pixel is enough to sample each side.
    for (int i = band + 2; i < expected - band - 2; i += 7) {
        EXPECT_EQ(frame.at(i, expected / 2) & 0xFF, 0u);  // the squares' area is see-through
        EXPECT_EQ(frame.at(band / 2, i) & 0xFF, 0xFFu);   // the band all round is solid
        EXPECT_EQ(frame.at(expected - 1 - band / 2, i) & 0xFF, 0xFFu);
        EXPECT_EQ(frame.at(i, band / 2) & 0xFF, 0xFFu);
        EXPECT_EQ(frame.at(i, expected - 1 - band / 2) & 0xFF, 0xFFu);
    }
    EXPECT_LT(Color::fromRgba(frame.at(0, 0)).a, 0.5f);  // rounded outer corners
}

INSTANTIATE_TEST_SUITE_P(Sets, BoardSetTest, testing::ValuesIn(ArtCatalogue::boardSetNames()),
                         [](const auto& info) { return info.param; });

TEST(BoardSetDefaultTest, TheDefaultBoardIsTwoFlatColours) {
    const BoardArt& basic = *ArtCatalogue::shared().boardSet("BoardImageSetBasic");
    // The count must hold before the pixels are compared; each sprite then has to repeat its first
    // pixel throughout.
    ASSERT_EQ(basic.sprites.size(), 2u);
    for (const Pixmap& sprite : basic.sprites)
        for (uint32_t v : sprite.rgba) EXPECT_EQ(v, sprite.rgba.front());
}

}  // namespace
}  // namespace game

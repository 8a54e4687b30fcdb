// The pieces sets: right order, centred, and readable at phone size on every board.
#include <gtest/gtest.h>

#include "ArtMeasures.h"
#include "game/art/ArtCatalogue.h"
#include "game/art/Canvas.h"

namespace game {
namespace {

constexpr int kPhoneSquare = 56;  // pixels per square on a phone, between 48 and 64

class PiecesArtTest : public testing::TestWithParam<std::string> {
protected:
    const PiecesArt& set() { return *ArtCatalogue::shared().piecesSet(GetParam()); }
};

TEST_P(PiecesArtTest, SpritesAreFilledCentredAndKeepClearOfTheEdges) {
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Pixmap& sprite = set().sprites[i];
        test::Box box = test::boundsOf(sprite);
        ASSERT_LE(box.x0, box.x1) << "empty sprite";
        EXPECT_GE(box.x0, 2);
        EXPECT_GE(box.y0, 2);
        EXPECT_LE(box.x1, sprite.width - 3);
        EXPECT_LE(box.y1, sprite.height - 3);
        EXPECT_GT(box.height(), sprite.height / 2);
        EXPECT_NEAR(test::alphaCentroidX(sprite), sprite.width / 2.0, sprite.width * 0.05);
        EXPECT_NEAR((box.x0 + box.x1 + 1) / 2.0, sprite.width / 2.0, sprite.width * 0.08);
    }
}

TEST_P(PiecesArtTest, SpritesFollowTheBoardsOrder) {
    const auto& s = set().sprites;
    // Index i and 11 - i are the same piece in the two colours: same outline.
    // (The outlines differ a little between the colours; different pieces overlap far less.)
    for (size_t i = 0; i < 6; ++i) EXPECT_GT(test::overlap(s[i], s[11 - i]), 0.88) << i;
    // 0..5 run king, queen, bishop, knight, rook, pawn: the king is tallest, the pawn shortest.
    auto height = [&](size_t i) { return test::boundsOf(s[i]).height(); };
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_GE(height(0), height(i)) << i;
        EXPECT_LT(height(5), height(i - 1)) << i;
    }
    // Different pieces really differ.
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = i + 1; j < 6; ++j) EXPECT_LT(test::overlap(s[i], s[j]), 0.88) << i << " " << j;
}

TEST_P(PiecesArtTest, WhitePiecesAreLightAndBlackPiecesDark) {
    for (size_t i = 0; i < 6; ++i) {
        double black = test::bodyLuma(set().sprites[i]), white = test::bodyLuma(set().sprites[11 - i]);
        EXPECT_LT(black, 0.45) << i;
        EXPECT_GT(white, 0.6) << i;
        EXPECT_GT(white - black, 0.35) << i;
    }
}

TEST_P(PiecesArtTest, EveryPieceReadsOnEverySquareOfEveryBoardAtPhoneSize) {
    std::array<Pixmap, 12> small;
    for (size_t i = 0; i < 12; ++i) small[i] = set().sprites[i].resized(kPhoneSquare, kPhoneSquare);
    for (const std::string& boardName : ArtCatalogue::boardSetNames()) {
        const BoardArt& board = *ArtCatalogue::shared().boardSet(boardName);
        for (const Pixmap& square : board.sprites) {
            Pixmap tile = square.resized(kPhoneSquare, kPhoneSquare);
            for (size_t i = 0; i < 12; ++i)
                EXPECT_GE(test::outlineVisibility(small[i], tile, 0.2), 0.9) << boardName << ", sprite " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, PiecesArtTest, testing::ValuesIn(ArtCatalogue::piecesSetNames()),
                         [](const auto& info) { return info.param; });

// The visibility measure itself: it must tell a piece that melts into its square from one that does not.
TEST(OutlineVisibilityTest, TellsAPieceThatMeltsIntoTheSquareFromAnOutlinedOne) {
    const Color cream = Color::hex(0xEFEBD3);
    Pixmap square(kPhoneSquare, kPhoneSquare, cream.rgba());
    Path disc;
    disc.addCircle({28, 30}, 18);
    Canvas plain(kPhoneSquare, kPhoneSquare);
    plain.fill(disc, Color::hex(0xF3EEDA));
    Canvas outlined(kPhoneSquare, kPhoneSquare);
    outlined.stroke(disc, 3, Color::hex(0x2A211A));
    outlined.fill(disc, Color::hex(0xF3EEDA));
    Canvas halfOutlined(kPhoneSquare, kPhoneSquare);
    Path arc;
    arc.moveTo({10, 30}).cubicTo({10, 5}, {46, 5}, {46, 30});
    halfOutlined.stroke(arc, 3, Color::hex(0x2A211A));
    halfOutlined.fill(disc, Color::hex(0xF3EEDA));
    EXPECT_LT(test::outlineVisibility(plain.toPixmap(), square, 0.2), 0.1);
    EXPECT_GT(test::outlineVisibility(outlined.toPixmap(), square, 0.2), 0.95);
    EXPECT_LT(test::outlineVisibility(halfOutlined.toPixmap(), square, 0.2), 0.7);
}

}  // namespace
}  // namespace game

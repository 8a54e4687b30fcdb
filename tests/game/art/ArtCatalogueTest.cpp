/*
 * Checks the catalogue of piece sets, board sets, overlays and sounds: which names it offers, that
 * each name leads to complete art, and that repeated requests return the same object. The tests on
 * content use the shared catalogue, while those on lookup and sharing make their own, so that
 * nothing has been requested from it before.
 */
#include "game/art/ArtCatalogue.h"
#include "game/art/Color.h"

#include <gtest/gtest.h>

#include <thread>

namespace game {
namespace {

TEST(ArtCatalogueTest, OffersAtLeastThreeSetsOfEachKindWithTheDefaultsFirst) {
    const auto& pieces = ArtCatalogue::piecesSetNames();
    const auto& boards = ArtCatalogue::boardSetNames();
    ASSERT_GE(pieces.size(), 3u);
    ASSERT_GE(boards.size(), 3u);
    EXPECT_EQ(pieces.front(), "PiecesImageSetBasic");
    EXPECT_EQ(boards.front(), "BoardImageSetBasic");
    EXPECT_NE(std::find(boards.begin(), boards.end(), "BoardImageSetWood"), boards.end());
}

TEST(ArtCatalogueTest, EverySetCarriesItsNameAndItsSprites) {
    ArtCatalogue& art = ArtCatalogue::shared();
    for (const std::string& name : ArtCatalogue::piecesSetNames()) {
        SCOPED_TRACE(name);
        const PiecesArt* set = art.piecesSet(name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->name, name);
        for (const Pixmap& sprite : set->sprites) {
            EXPECT_EQ(sprite.width, ArtCatalogue::kPixelsPerSquare);
            EXPECT_EQ(sprite.height, ArtCatalogue::kPixelsPerSquare);
        }
        EXPECT_GT(set->scaling, 0);
    }
    // Records whether at least one board has a sprite for each square; sets with one sprite per
    // colour are valid too, but not enough alone.
    bool anyTiled = false;
    for (const std::string& name : ArtCatalogue::boardSetNames()) {
        SCOPED_TRACE(name);
        const BoardArt* set = art.boardSet(name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->name, name);
        // Two sprites serve as one per square colour, 64 as one per square; BoardArt::spriteFor
        // picks between them.
        EXPECT_TRUE(set->sprites.size() == 2 || set->sprites.size() == 64);
        anyTiled |= set->sprites.size() == 64;
        for (const Pixmap& sprite : set->sprites) EXPECT_FALSE(sprite.empty());
        EXPECT_FALSE(set->border.empty());
    }
    EXPECT_TRUE(anyTiled);
}

TEST(ArtCatalogueTest, UnknownNamesGiveNothing) {
    ArtCatalogue art;
    EXPECT_EQ(art.piecesSet("PiecesImageSetNope"), nullptr);
    EXPECT_EQ(art.boardSet(""), nullptr);
    EXPECT_EQ(art.boardSet("PiecesImageSetBasic"), nullptr);  // a pieces set is no board set
}

TEST(ArtCatalogueTest, EachItemIsMadeOnceAndSharedAcrossThreads) {
    ArtCatalogue art;
    const PiecesArt* fromOther = nullptr;
    const Sound* musicFromOther = nullptr;
    // Both threads ask for the same items of a new catalogue, so their first requests can overlap.
    // Comparing addresses shows whether an item was made twice.
    std::thread other([&] {
        fromOther = art.piecesSet("PiecesImageSetFlat");
        musicFromOther = &art.gameMusic();
    });
    const PiecesArt* here = art.piecesSet("PiecesImageSetFlat");
    const Sound* music = &art.gameMusic();
    // The other thread writes the two captured pointers, so they may be read only after the join.
    other.join();
    EXPECT_EQ(here, fromOther);
    EXPECT_EQ(music, musicFromOther);
    EXPECT_EQ(&art.overlays(), &art.overlays());
    EXPECT_EQ(&art.interfaceSounds(), &art.interfaceSounds());
}

TEST(ArtCatalogueTest, OverlaysAreSquareSizedAndTheLegalMarkIsWhiteForTinting) {
    const OverlayArt& marks = ArtCatalogue::shared().overlays();
    for (const Pixmap* p : {&marks.lastMove, &marks.legalTarget, &marks.selected, &marks.check}) {
        EXPECT_EQ(p->width, ArtCatalogue::kPixelsPerSquare);
        EXPECT_EQ(p->height, ArtCatalogue::kPixelsPerSquare);
    }
    int size = ArtCatalogue::kPixelsPerSquare;
    // White is what makes tinting work: multiplying 1 by a tint's channel gives that channel
    // unchanged, so the mark takes on the exact colour.
    Color middle = Color::fromRgba(marks.legalTarget.at(size / 2, size / 2));
    EXPECT_GT(middle.a, 0.5f);
    EXPECT_FLOAT_EQ(middle.r, 1);
    EXPECT_FLOAT_EQ(middle.g, 1);
    EXPECT_FLOAT_EQ(middle.b, 1);
    // The low byte of a pixel is its alpha, so 0 means fully see-through near the corner.
    EXPECT_EQ(marks.legalTarget.at(2, 2) & 0xFF, 0u);  // a dot, not a wash: the piece stays visible
    // Washes are see-through, so the square and its piece show beneath.
    for (const Pixmap* p : {&marks.lastMove, &marks.selected, &marks.check}) {
        Color c = Color::fromRgba(p->at(size / 2, size / 2));
        EXPECT_GT(c.a, 0.1f);
        EXPECT_LT(c.a, 0.9f);
    }
    // The particle must be nearly solid in the middle and clear at its corner, so its square
    // outline does not show.
    EXPECT_FALSE(marks.particle.empty());
    EXPECT_GT(Color::fromRgba(marks.particle.at(marks.particle.width / 2, marks.particle.height / 2)).a, 0.9f);
    EXPECT_EQ(marks.particle.at(0, 0) & 0xFF, 0u);
}

}  // namespace
}  // namespace game

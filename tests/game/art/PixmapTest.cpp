/*
 * Checks how colours pack into 32-bit pixels and how pixmaps blend and shrink. Colour and alpha
 * are kept apart, not premultiplied, so blending and averaging have to weight each colour by its
 * alpha.
 */
#include "game/art/Pixmap.h"

#include <gtest/gtest.h>

#include "game/art/Color.h"

namespace game {
namespace {

TEST(PixmapTest, ColoursPackAsRgbaWithAlphaInTheLowByte) {
    EXPECT_EQ((Color{1, 0, 0, 1}.rgba()), 0xFF0000FFu);
    // Half of 255 is 127.5, which rounds up to 0x80.
    EXPECT_EQ((Color{0, 0, 1, 0.5f}.rgba()), 0x0000FF80u);
    Color back = Color::fromRgba(0x11223344u);
    EXPECT_EQ(back.rgba(), 0x11223344u);
}

TEST(PixmapTest, BlendLaysSourceOverDestination) {
    Pixmap dst(2, 1, Color{0, 0, 1, 1}.rgba());
    dst.set(1, 0, 0);  // transparent
    Pixmap src(2, 1, Color{1, 0, 0, 0.5f}.rgba());
    dst.blend(src, 0, 0);
    Color over = Color::fromRgba(dst.at(0, 0));
    EXPECT_NEAR(over.r, 0.5, 0.01);
    EXPECT_NEAR(over.b, 0.5, 0.01);
    EXPECT_NEAR(over.a, 1, 0.01);
    // Over nothing the source keeps its own colour and alpha.
    EXPECT_EQ(dst.at(1, 0), src.at(1, 0));
}

TEST(PixmapTest, BlendClipsWhatFallsOutside) {
    Pixmap dst(3, 3, 0);
    Pixmap src(2, 2, 0xFFFFFFFFu);
    // At offset (2, -1) just the source's lower left pixel falls inside, at (2, 0).
    dst.blend(src, 2, -1);
    EXPECT_EQ(dst.at(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(dst.at(1, 0), 0u);
    EXPECT_EQ(dst.at(2, 1), 0u);
}

TEST(PixmapTest, ShrinkingAveragesWithoutDarkeningByTransparentPixels) {
    Pixmap p(2, 2, 0);
    p.set(0, 0, 0xFFFFFFFFu);
    p.set(1, 0, 0x000000FFu);
    Color c = Color::fromRgba(p.resized(1, 1).at(0, 0));
    EXPECT_NEAR(c.r, 0.5, 0.01);  // white and black; the two empty pixels add no black
    EXPECT_NEAR(c.a, 0.5, 0.01);
    Pixmap white(4, 4, 0xFFFFFFFFu);
    Pixmap shrunk = white.resized(3, 3);
    // Going from 4 to 3 pixels splits source pixels between targets. Shares that did not add up to
    // one would leave white slightly grey or transparent.
    for (uint32_t v : shrunk.rgba) EXPECT_EQ(v, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace game

/*
 * Fills and strokes simple shapes on a small canvas, turns the result into a pixmap and reads back
 * single pixels as 0xRRGGBBAA values. Shapes are given in design units and go through the canvas's
 * transform, while the checks are in pixels. Most probes sit just inside or just outside an edge,
 * so an edge that moves by a pixel or two shows up.
 */
#include "game/art/Canvas.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CanvasTest, DesignUnitsMapOntoPixels) {
    // 50 design units times 0.64 make 32 pixels, so 31 is the last filled column and row.
    Canvas c(64, 64, Affine::scaling(0.64f, 0.64f));
    c.fill(Path().addRect(0, 0, 50, 50), Color{1, 0, 0, 1});
    Pixmap p = c.toPixmap();
    EXPECT_EQ(p.at(0, 0), 0xFF0000FFu);
    EXPECT_EQ(p.at(31, 31), 0xFF0000FFu);
    EXPECT_EQ(p.at(32, 31), 0u);
    EXPECT_EQ(p.at(31, 32), 0u);
}

TEST(CanvasTest, EdgesKeepTheirColourAndFadeInAlpha) {
    Canvas c(4, 1);
    c.fill(Path().addRect(0, 0, 1.5f, 1), Color{0, 1, 0, 1});
    Color edge = Color::fromRgba(c.toPixmap().at(1, 0));
    EXPECT_NEAR(edge.a, 0.5, 0.01);
    EXPECT_NEAR(edge.g, 1, 0.01);
    EXPECT_NEAR(edge.r, 0, 0.01);
}

TEST(CanvasTest, LaterFillsGoOnTopAndClipsLimitThem) {
    Canvas c(10, 10);
    c.fill(Path().addRect(0, 0, 10, 10), Color{0, 0, 1, 1});
    Mask left = c.coverage(Path().addRect(0, 0, 5, 10));
    c.fill(Path().addRect(0, 0, 10, 10), Color{1, 0, 0, 1}, &left);
    Pixmap p = c.toPixmap();
    EXPECT_EQ(p.at(2, 5), 0xFF0000FFu);
    EXPECT_EQ(p.at(7, 5), 0x0000FFFFu);
}

TEST(CanvasTest, StrokeWidthScalesWithTheDesignGrid) {
    Canvas c(100, 100, Affine::scaling(2, 2));
    Path line;
    line.moveTo({10, 25}).lineTo({40, 25});
    c.stroke(line, 4, Color{1, 1, 1, 1});  // 8 pixels wide around y = 50
    Pixmap p = c.toPixmap();
    EXPECT_EQ(p.at(50, 46) & 0xFF, 0xFFu);
    EXPECT_EQ(p.at(50, 53) & 0xFF, 0xFFu);
    EXPECT_EQ(p.at(50, 44) & 0xFF, 0u);
    EXPECT_EQ(p.at(50, 55) & 0xFF, 0u);
}

}  // namespace
}  // namespace game

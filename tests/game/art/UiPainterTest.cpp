/*
 * Draws the interface looks at fixed sizes and probes single pixels for alpha, brightness and
 * tint. Few exact colours are expected: most checks compare two states of one look, such as
 * pressed against released, so shades can change while the difference between the states must
 * stay. Probe points are picked for the given sizes and have to move with them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ArtMeasures.h"
#include "game/art/UiPainter.h"

namespace game {
namespace {

using test::pixel;
using Tone = UiPainter::Tone;

TEST(UiPainterTest, EveryLookIsDrawnAtTheSizeAskedWithClearCorners) {
    const Pixmap looks[] = {UiPainter::button(300, 100, Tone::Primary, false),
                            UiPainter::button(300, 100, Tone::Quiet, true), UiPainter::focusRing(300, 100),
                            UiPainter::switchTrack(168, 92, true),
                            UiPainter::sliderTrack(600, 24, false), UiPainter::tileFrame(148, 148, true),
                            UiPainter::panel(828, 592)};
    for (const Pixmap& look : looks) {
        ASSERT_FALSE(look.empty());
        // Alpha must be exactly zero here, so rounding or shadow may not reach the two top
        // corners.
        EXPECT_EQ(pixel(look, 0, 0).a, 0.0f) << look.width << "x" << look.height;
        EXPECT_EQ(pixel(look, look.width - 1, 0).a, 0.0f) << look.width << "x" << look.height;
    }
    EXPECT_EQ(UiPainter::knob(92).width, 92);
    EXPECT_EQ(UiPainter::backdrop(450, 800).height, 800);
}

TEST(UiPainterTest, APressedButtonIsDarkerAndTheFocusRingLeavesTheFaceClear) {
    for (Tone tone : {Tone::Primary, Tone::Quiet}) {
        const Pixmap up = UiPainter::button(300, 100, tone, false);
        const Pixmap down = UiPainter::button(300, 100, tone, true);
        // (150, 50) is the middle of the 300 x 100 face.
        EXPECT_LT(pixel(down, 150, 50).luma(), pixel(up, 150, 50).luma());
        EXPECT_GT(pixel(up, 150, 50).a, 0.99f);
    }
    const Pixmap ring = UiPainter::focusRing(300, 100);
    EXPECT_EQ(pixel(ring, 150, 50).a, 0.0f);
    // Row 2 lies on the ring's upper band, while the middle above has to be fully clear for the
    // button to show through.
    EXPECT_GT(pixel(ring, 150, 2).a, 0.9f);
}

TEST(UiPainterTest, OnLooksCarryTheAccentAndOffLooksStayGrey) {
    const Color on = pixel(UiPainter::switchTrack(168, 92, true), 84, 46);
    const Color off = pixel(UiPainter::switchTrack(168, 92, false), 84, 46);
    // The accent is recognised by green exceeding red by more than 0.05; grey keeps the two within
    // that distance.
    EXPECT_GT(on.g, on.r + 0.05f);
    EXPECT_LT(std::fabs(off.g - off.r), 0.05f);
    const Pixmap selected = UiPainter::tileFrame(148, 148, true);
    const Pixmap plain = UiPainter::tileFrame(148, 148, false);
    EXPECT_GT(pixel(selected, 74, 4).g, pixel(selected, 74, 4).r);
    EXPECT_EQ(pixel(selected, 74, 74).a, 0.0f);
    // Six pixels in from the top, the selected frame must still be more opaque than the plain one.
    EXPECT_LT(pixel(plain, 74, 6).a, pixel(selected, 74, 6).a);
}

}  // namespace
}  // namespace game

/*
 * Samples linear and radial gradients at chosen points and compares the colours channel by
 * channel. The points are the stops, the middles between them and places beyond the ends.
 */
#include "game/art/Paint.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
    EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

TEST(PaintTest, LinearGradientRunsBetweenItsEndsAndHoldsBeyond) {
    Paint p = Paint::linear({10, 0}, {30, 0}, {{0, kRed}, {1, kBlue}});
    expectColor(p.at({10, 5}), kRed);
    // x = 20 is halfway from 10 to 30. The axis is horizontal, so y has no effect.
    expectColor(p.at({20, -7}), Color{0.5f, 0, 0.5f, 1});
    expectColor(p.at({30, 0}), kBlue);
    expectColor(p.at({0, 0}), kRed);
    expectColor(p.at({99, 0}), kBlue);
}

TEST(PaintTest, GradientStopsInTheMiddleAreHit) {
    Paint p = Paint::linear({0, 0}, {0, 10}, {{0, kRed}, {0.3f, Color{0, 1, 0, 1}}, {1, kBlue}});
    expectColor(p.at({0, 3}), Color{0, 1, 0, 1});
    // 6.5 of 10 is 0.65, and (0.65 - 0.3) / 0.7 = 0.5, halfway between green and blue.
    expectColor(p.at({0, 6.5f}), Color{0, 0.5f, 0.5f, 1});
}

TEST(PaintTest, RadialGradientFollowsTheEllipse) {
    Paint p = Paint::radial({50, 50}, 20, 10, {{0, kRed}, {1, kBlue}});
    expectColor(p.at({50, 50}), kRed);
    expectColor(p.at({70, 50}), kBlue);
    expectColor(p.at({50, 55}), Color{0.5f, 0, 0.5f, 1});
}

}  // namespace
}  // namespace game

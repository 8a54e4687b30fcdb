/*
 * Builds paths from lines and curves, then checks strokes, mirroring, curve flattening and
 * transforms. Stroked outlines are judged by area: the path is rasterised into a mask, and the sum
 * is compared with plain geometry. Exact points and bounds are read from the path itself.
 */
#include "game/art/Path.h"

#include <gtest/gtest.h>

#include <numbers>

#include "game/art/Mask.h"

namespace game {
namespace {

double areaOf(const Path& p, int size) {
    Mask m = Mask::of(p, size, size);
    double sum = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) sum += m.at(x, y);
    return sum;
}

constexpr double kPi = std::numbers::pi;

TEST(PathTest, StrokedLineCoversItsLengthTimesWidthWithRoundCaps) {
    Path line;
    line.moveTo({10, 20}).lineTo({30, 20});
    // The line's 20 * 4 = 80 plus two half discs of radius 2 give about 92.6.
    EXPECT_NEAR(areaOf(line.stroked(4), 40), 20 * 4 + kPi * 2 * 2, 1.5);
}

TEST(PathTest, StrokedCurveHasNoGapsAtItsJoins) {
    // A quarter circle of radius 20, 6 wide: the area of that ring sector plus two round caps.
    Path arc;
    // Control points 11 units from the ends are about 0.55 of the radius, the usual cubic
    // approximation of a quarter circle.
    arc.moveTo({30, 10}).cubicTo({30, 21}, {21, 30}, {10, 30});
    double sector = kPi / 4 * (23 * 23 - 17 * 17);
    EXPECT_NEAR(areaOf(arc.stroked(6), 40), sector + kPi * 9, sector * 0.03);
}

TEST(PathTest, StrokedClosedContourIsARing) {
    Path square;
    square.addRect(10, 10, 20, 20);
    // Outer 12 × 12 with rounded corners of radius 1, less the 8 × 8 inside.
    EXPECT_NEAR(areaOf(square.stroked(2), 32), 12 * 12 - (4 - kPi) - 8 * 8, 0.8);
}

TEST(PathTest, SymmetricMirrorsTheRightHalf) {
    Path half;
    half.moveTo({50, 10}).lineTo({60, 10}).lineTo({70, 40}).lineTo({50, 40});
    // x = 70 lies 20 right of the axis and lands on 30. The half starts and ends on the axis, so
    // both sides join into one contour.
    Path whole = Path::symmetric(half, 50);
    ASSERT_EQ(whole.contours().size(), 1u);
    Path::Bounds b = whole.bounds();
    EXPECT_FLOAT_EQ(b.min.x, 30);
    EXPECT_FLOAT_EQ(b.max.x, 70);
    // The trapezoid 20 wide on top and 40 at the bottom, 30 high.
    EXPECT_NEAR(areaOf(whole, 100), (20 + 40) / 2.0 * 30, 0.5);
}

TEST(PathTest, CurvesEndExactlyAtTheirEndPoints) {
    Path p;
    p.moveTo({0, 0}).quadTo({5, 10}, {10, 0}).cubicTo({12, 3}, {15, -4}, {20, 2});
    const auto& points = p.contours().front().points;
    EXPECT_FLOAT_EQ(points.back().x, 20);
    EXPECT_FLOAT_EQ(points.back().y, 2);
    // Two curves add far more points than their end points alone, so they are stored as short
    // straight pieces.
    EXPECT_GT(points.size(), 8u);
}

TEST(PathTest, TransformsApplyInOrder) {
    Path p;
    p.addRect(1, 2, 3, 4);
    // Scaling comes first: 1 * 2 + 10 = 12. In the other order the left edge would be (1 + 10) * 2
    // = 22.
    Path::Bounds moved = p.transformed(Affine::scaling(2, 3).then(Affine::translation(10, 0))).bounds();
    EXPECT_FLOAT_EQ(moved.min.x, 12);
    EXPECT_FLOAT_EQ(moved.max.x, 16);
    EXPECT_FLOAT_EQ(moved.max.y, 12);
    Affine map = Affine::translation(-5, 1).then(Affine::scaling(4, 0.5f));
    Vec2 back = map.inverse().apply(map.apply({3, 7}));
    EXPECT_NEAR(back.x, 3, 1e-5);
    EXPECT_NEAR(back.y, 7, 1e-5);
}

}  // namespace
}  // namespace game

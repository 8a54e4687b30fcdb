/*
 * Rasterises paths into grids of per-pixel coverage and compares the summed coverage with areas
 * worked out by hand. One parameterised test covers the shapes whose total area is the point; the
 * plain tests look at single pixels, at combining two masks and at paths that cover nothing. A
 * fully covered pixel counts 1, so sums are in square pixels.
 */
#include "game/art/Mask.h"

#include <gtest/gtest.h>

#include <numeric>

namespace game {
namespace {

double totalCoverage(const Mask& m) {
    double sum = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) sum += m.at(x, y);
    return sum;
}

float maxCoverage(const Mask& m) {
    float top = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) top = std::max(top, m.at(x, y));
    return top;
}

struct AreaCase {
    const char* name;
    Path shape;
    double area;  // of the part inside a 16 × 16 grid
};

class MaskAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(MaskAreaTest, CoverageAddsUpToTheShapesArea) {
    const AreaCase& c = GetParam();
    Mask m = Mask::of(c.shape, 16, 16);
    // The allowance is 0.2 per cent of the area plus a small fixed amount: for area 10 that is
    // 0.021.
    EXPECT_NEAR(totalCoverage(m), c.area, c.area * 0.002 + 1e-3);
    // A sum alone could hide a pixel counted twice in one place and missed in another, so the
    // maximum is checked as well.
    EXPECT_LE(maxCoverage(m), 1.0f);
}

Path rect(float x0, float y0, float x1, float y1) { return Path().addRect(x0, y0, x1, y1); }

// The triangle's edges from (1, 1) are (12, 1.5) and (3.5, 10), and half their cross product is
// 57.375. The clipped case keeps x from 0 to 4 and y from 0 to 16, which is 64.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MaskAreaTest,
    testing::Values(
        AreaCase{"WholePixels", rect(2, 3, 7, 5), 10},
        AreaCase{"FractionalEdges", rect(1.25f, 2.5f, 3.75f, 4), 3.75},
        AreaCase{"Triangle", Path().addPolygon({{1, 1}, {13, 2.5f}, {4.5f, 11}}), 0.5 * std::abs(12 * 10 - 1.5 * 3.5)},
        AreaCase{"ClockwiseAndCounterClockwiseAlike", Path().addPolygon({{2, 2}, {2, 8}, {8, 8}, {8, 2}}), 36},
        // Overlapping contours make a union: the shared part counts once.
        AreaCase{"OverlapCountsOnce", rect(2, 2, 8, 8).addRect(5, 5, 11, 11), 36 + 36 - 9},
        AreaCase{"OppositeDirectionsStillUnite",
                 rect(2, 2, 8, 8).addPolygon({{5, 5}, {5, 11}, {11, 11}, {11, 5}}), 36 + 36 - 9},
        AreaCase{"ClippedAtTheGridsEdges", rect(-4, -4, 4, 20), 4 * 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaskTest, PartlyCoveredPixelsGetTheirShare) {
    Mask m = Mask::of(rect(1.25f, 2.5f, 3.75f, 4), 6, 6);
    // Column 1 is covered from 1.25 on and row 2 from 2.5 on, so the corner pixel gets 0.75 * 0.5
    // = 0.375.
    EXPECT_NEAR(m.at(1, 2), 0.75 * 0.5, 1e-4);
    EXPECT_NEAR(m.at(2, 3), 1.0, 1e-4);
    EXPECT_NEAR(m.at(3, 3), 0.75, 1e-4);
    EXPECT_EQ(m.at(0, 3), 0.0f);
    EXPECT_EQ(m.at(2, 4), 0.0f);
}

TEST(MaskTest, IntersectAndSubtractCombineCoverage) {
    Mask left = Mask::of(rect(0, 0, 6, 8), 8, 8);
    Mask right = Mask::of(rect(4, 0, 8, 8), 8, 8);
    Mask both = left;
    both.intersect(right);
    // The two masks share columns 4 and 5 over 8 rows, and taking those away leaves columns 0 to
    // 3.
    EXPECT_NEAR(totalCoverage(both), 2 * 8, 1e-3);
    Mask leftOnly = left;
    leftOnly.subtract(right);
    EXPECT_NEAR(totalCoverage(leftOnly), 4 * 8, 1e-3);
}

TEST(MaskTest, EmptyAndDegeneratePathsCoverNothing) {
    EXPECT_EQ(totalCoverage(Mask::of(Path(), 8, 8)), 0);
    EXPECT_EQ(totalCoverage(Mask::of(Path().addPolygon({{1, 1}, {5, 5}}), 8, 8)), 0);
    EXPECT_EQ(totalCoverage(Mask::of(rect(20, 20, 30, 30), 8, 8)), 0);
}

}  // namespace
}  // namespace game

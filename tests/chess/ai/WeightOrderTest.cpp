// WeightOrder hands out lists in findLegalMoves' order: highest weight first,
// equal weights in the order they were generated.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "chess/ai/WeightOrder.h"

namespace chess {
namespace {

TEST(WeightOrderTest, HandsOutAStableSortByWeightHighestFirst) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 500; ++trial) {
        const int count = std::uniform_int_distribution<int>(1, 60)(rng);
        // Few distinct weights make many ties; the extremes of the range are in play.
        const int spread = std::uniform_int_distribution<int>(0, 2)(rng);
        std::vector<FastMove> moves(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            moves[static_cast<size_t>(i)].from = static_cast<uint8_t>(i);
            const int weight = spread == 0   ? std::uniform_int_distribution<int>(0, 2)(rng)
                               : spread == 1 ? std::uniform_int_distribution<int>(-128, 127)(rng)
                                             : (i % 3 == 0 ? 127 : -128);
            moves[static_cast<size_t>(i)].positionalVal = static_cast<int8_t>(weight);
        }
        std::vector<FastMove> expected = moves;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const FastMove& a, const FastMove& b) { return a.positionalVal > b.positionalVal; });

        std::vector<FastMove> scratch(moves.size());
        WeightOrder order(moves.data(), count, scratch.data());
        std::vector<uint8_t> handedOut;
        for (FastMove* m = order.next(); m; m = order.next()) handedOut.push_back(m->from);
        std::vector<uint8_t> wanted;
        for (const FastMove& m : expected) wanted.push_back(m.from);
        ASSERT_EQ(handedOut, wanted) << "trial " << trial;
    }
}

}  // namespace
}  // namespace chess

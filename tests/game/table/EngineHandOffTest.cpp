/*
 * Exercises the queue that carries engine results and progress from a search to the main loop. A
 * request yields an id, the search adds values under that id, and the taker receives what belongs
 * to the current request; starting a new request or dropping them makes earlier values disappear.
 * The last test runs the two sides on separate threads.
 */
#include "game/table/EngineHandOff.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using game::EngineHandOff;

// The starting square serves as a label by which a test recognises whose result it received.
chess::cgMoveList oneMove(uint8_t from) { return {std::make_shared<chess::cgSimpleMove>(from, 0, 0)}; }

TEST(EngineHandOffTest, ResultReachesTheCallbackOfItsRequestOnce) {
    EngineHandOff handOff;
    int calls = 0;
    const auto request = handOff.beginRequest([&](chess::cgMoveList&) { ++calls; });
    EXPECT_TRUE(handOff.pending());
    handOff.addResult(request, oneMove(12));
    auto result = handOff.takeResult();
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->callback);
    // Taking a result does not run the callback; the taker calls it with the moves, which is why
    // the count is still 0 until this line.
    result->callback(result->moves);
    EXPECT_EQ(result->moves.front()->from, 12);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handOff.pending()) << "a handed-over result answers the request";
    EXPECT_FALSE(handOff.takeResult());
}

TEST(EngineHandOffTest, SupersededResultsNeverReachTheNewCallback) {
    EngineHandOff handOff;
    const auto first = handOff.beginRequest([](chess::cgMoveList&) { FAIL() << "first callback called"; });
    handOff.addResult(first, oneMove(1));  // queued before the second request
    const auto second = handOff.beginRequest([](chess::cgMoveList&) {});
    handOff.addResult(first, oneMove(2));  // the earlier worker still finishing
    handOff.addProgress(first, 0.5f);
    // Both the result queued before the second request and the one added after it must be gone,
    // yet the second request stays open for its own result.
    EXPECT_FALSE(handOff.takeResult());
    EXPECT_FALSE(handOff.takeProgress());
    handOff.addResult(second, oneMove(3));
    auto result = handOff.takeResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->moves.front()->from, 3);
}

TEST(EngineHandOffTest, DroppedRequestsLeaveNothingPending) {
    EngineHandOff handOff;
    const auto request = handOff.beginRequest([](chess::cgMoveList&) {});
    handOff.addResult(request, oneMove(1));
    handOff.addProgress(request, 1.0f);
    handOff.dropRequests();
    EXPECT_FALSE(handOff.pending());
    EXPECT_FALSE(handOff.takeResult());
    EXPECT_FALSE(handOff.takeProgress());
}

TEST(EngineHandOffTest, EndWithoutResultIsNoLongerPending) {
    EngineHandOff handOff;
    const auto first = handOff.beginRequest([](chess::cgMoveList&) {});
    const auto second = handOff.beginRequest([](chess::cgMoveList&) {});
    // A search can end without a result, so its end is reported by id; otherwise the older search
    // would close the newer request.
    handOff.requestEnded(first);
    EXPECT_TRUE(handOff.pending()) << "the end of a superseded search does not end the current one";
    handOff.requestEnded(second);
    EXPECT_FALSE(handOff.pending());
}

TEST(EngineHandOffTest, ProgressComesOneValuePerTakeInOrder) {
    EngineHandOff handOff;
    const auto request = handOff.beginRequest([](chess::cgMoveList&) {});
    for (float p : {0.25f, 0.5f}) handOff.addProgress(request, p);
    // 0.25 and 0.5 are exact in binary, so comparing for equality is sound.
    EXPECT_EQ(handOff.takeProgress(), 0.25f);
    EXPECT_EQ(handOff.takeProgress(), 0.5f);
    EXPECT_FALSE(handOff.takeProgress());
}

TEST(EngineHandOffTest, WorkersAddWhileTheMainLoopTakes) {
    EngineHandOff handOff;
    const auto request = handOff.beginRequest([](chess::cgMoveList&) {});
    constexpr int kValues = 2000;
    // Declared after the hand-off, the thread is joined before the hand-off is destroyed, even if
    // an assertion leaves the test early.
    std::jthread worker([&] {
        for (int i = 0; i < kValues; ++i) handOff.addProgress(request, static_cast<float>(i));
    });
    std::vector<float> taken;
    while (taken.size() < kValues) {
        if (auto p = handOff.takeProgress()) taken.push_back(*p);
    }
    // The values 0 to 1999 are exact as floats, so a lost, doubled or reordered one shows as a
    // mismatch at its index.
    for (int i = 0; i < kValues; ++i) ASSERT_EQ(taken[static_cast<size_t>(i)], static_cast<float>(i));
}

}  // namespace

/*
 * Checks calls that a component schedules by operation name with a delay in game time. Ticker
 * registers its operations in its constructor, the tests schedule them with invoke, and the
 * fixture's frame and frames advance the clocks so that due calls run. Sixty default frames make
 * one second, so a frame count stands for a delay. The tests also cancel calls, stop or slow the
 * game clock, and deactivate or destroy the target, then look at which calls still ran.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"

namespace {

// Counts calls of its two operations and notes the game time of each "Tick".
class Ticker : public rt::Component {
public:
    // The names have to be registered before a test schedules them, since invoke refuses a name it
    // does not know.
    Ticker() {
        on("Tick", [this] {
            ++ticks;
            tickTimes.push_back(rt::Time::time());
        });
        on("Other", [this] { ++others; });
    }
    int ticks = 0;
    int others = 0;
    std::vector<double> tickTimes;
};

class TimedCallsTest : public EngineFixture {
protected:
    // The base fixture is constructed before this initialiser runs, so the scene is already there
    // to create the object in.
    Ticker& ticker = scene().createObject("Ticker").addComponent<Ticker>();
};

TEST_F(TimedCallsTest, RunsOnceWhenTheGameClockReachesTheDelay) {
    ticker.invoke("Tick", 1.0);
    // 59 frames are about 0.983 s, just short of the delay; the 60th frame reaches it.
    frames(59);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_TRUE(ticker.isInvoking("Tick"));
    frame();
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_NEAR(ticker.tickTimes[0], 1.0, 1e-6);
    EXPECT_FALSE(ticker.isInvoking("Tick"));
    // Two more seconds show that the call does not repeat.
    frames(120);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(TimedCallsTest, SchedulingAgainKeepsTheEarlierCall) {
    ticker.invoke("Tick", 0.5);
    ticker.invoke("Tick", 1.0);
    frames(60);
    // Stops the test on a wrong count, because the lines below index tickTimes.
    ASSERT_EQ(ticker.ticks, 2);
    EXPECT_NEAR(ticker.tickTimes[0], 0.5, 1e-6);
    EXPECT_NEAR(ticker.tickTimes[1], 1.0, 1e-6);
}

TEST_F(TimedCallsTest, CancelDropsEveryPendingCallOfThatNameOnly) {
    ticker.invoke("Tick", 0.5);
    ticker.invoke("Tick", 1.0);
    ticker.invoke("Other", 0.5);
    ticker.cancelInvoke("Tick");
    // The cancellation shows at once, before any frame has run.
    EXPECT_FALSE(ticker.isInvoking("Tick"));
    EXPECT_TRUE(ticker.isInvoking("Other"));
    // 1.5 s goes past both cancelled due times, 0.5 and 1.0.
    frames(90);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_EQ(ticker.others, 1);
}

TEST_F(TimedCallsTest, CancelThenScheduleRunsOnlyTheNewCall) {
    ticker.invoke("Tick", 0.2);
    ticker.cancelInvoke("Tick");
    ticker.invoke("Tick", 1.0);
    // Had the call at 0.2 s survived, the count would be 2 by now.
    frames(61);
    ASSERT_EQ(ticker.ticks, 1);
    EXPECT_NEAR(ticker.tickTimes[0], 1.0, 1e-6);
}

TEST_F(TimedCallsTest, ZeroDelayRunsOnTheNextFrame) {
    // Chain schedules Tick from inside a running call, which puts Tick off by one more frame.
    ticker.on("Chain", [this] { ticker.invoke("Tick", 0); });
    ticker.invoke("Chain", 0);
    EXPECT_EQ(ticker.ticks, 0);
    frame();
    EXPECT_EQ(ticker.ticks, 0) << "a call scheduled while calls run waits for the next frame";
    frame();
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(TimedCallsTest, EqualDueTimesRunInSchedulingOrder) {
    std::vector<std::string> order;
    ticker.on("A", [&] { order.push_back("A"); });
    ticker.on("B", [&] { order.push_back("B"); });
    // Among the calls due at 0.5, B was scheduled before A; the A due at 0.25 precedes both, which
    // gives A, B, A.
    ticker.invoke("B", 0.5);
    ticker.invoke("A", 0.5);
    ticker.invoke("A", 0.25);
    frames(31);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(TimedCallsTest, GameClockStandsAtTimeScaleZeroWhileTheRealClockRuns) {
    ticker.invoke("Tick", 0.5);
    rt::Time::setTimeScale(0);
    double gameBefore = rt::Time::time();
    double realBefore = rt::Time::realtimeSinceStartup();
    // 600 frames of 1/60 s are 10 s on the real clock and none on the game clock.
    frames(600);
    EXPECT_EQ(ticker.ticks, 0);
    EXPECT_DOUBLE_EQ(rt::Time::time(), gameBefore);
    EXPECT_DOUBLE_EQ(rt::Time::deltaTime(), 0);
    EXPECT_NEAR(rt::Time::realtimeSinceStartup() - realBefore, 10.0, 1e-6);
    EXPECT_NEAR(rt::Time::unscaledDeltaTime(), kFrame, 1e-12);
    // No game time has passed, so the call still has its full 0.5 s to wait: thirty frames at
    // normal scale.
    rt::Time::setTimeScale(1);
    frames(30);
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(TimedCallsTest, HalfTimeScaleDoublesTheRealWait) {
    rt::Time::setTimeScale(0.5);
    ticker.invoke("Tick", 1.0);
    // Each frame is now worth 1/120 s of game time: 119 frames give about 0.992 s and the 120th
    // gives 1.0.
    frames(119);
    EXPECT_EQ(ticker.ticks, 0);
    frame();
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(TimedCallsTest, ALongFrameMovesTheGameClockByAtMostAThirdOfASecond) {
    frame(5.0);
    EXPECT_NEAR(rt::Time::deltaTime(), rt::Time::kMaximumDeltaTime, 1e-12);
    EXPECT_NEAR(rt::Time::unscaledDeltaTime(), 5.0, 1e-12);
}

TEST_F(TimedCallsTest, UnknownNameIsLoggedAndNothingIsScheduled) {
    ticker.invoke("Missing", 0.1);
    EXPECT_TRUE(logged("has no operation named Missing"));
    // Without a name, isInvoking asks about pending calls of whatever name.
    EXPECT_FALSE(ticker.isInvoking());
}

TEST_F(TimedCallsTest, CallsOfADestroyedObjectAreDropped) {
    ticker.invoke("Tick", 0.1);
    ticker.gameObject().destroy();
    // Runs past the due time. Only the log is examined, since ticker belongs to the destroyed
    // object and must not be used any more.
    frames(30);
    EXPECT_TRUE(log.empty());
}

TEST_F(TimedCallsTest, CallsRunWhileTheObjectIsInactive) {
    ticker.invoke("Tick", 0.1);
    ticker.gameObject().setActive(false);
    frames(10);
    EXPECT_EQ(ticker.ticks, 1);
}

}  // namespace

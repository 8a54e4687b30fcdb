/*
 * Starts coroutines on a host component and steps frames of 1/60 second to see when each gets past
 * its waits. The routines append words to steps, so the tests read off both order and timing. The
 * second half ends routines from outside, by stopping them or by deactivating or destroying their
 * object, and checks that nothing runs afterwards and nothing is still held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "EngineFixture.h"
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Time.h"

namespace {

class Host : public rt::Component {};

class RoutineTest : public EngineFixture {
protected:
    // The base fixture, and with it the engine, is built before this member, so the scene already
    // exists here.
    Host& host = scene().createObject("Host").addComponent<Host>();
    std::vector<std::string> steps;

    // The step's letter and the frame it ran in, "a0".
    void mark(char step) {
        std::string s(1, step);
        s += std::to_string(rt::Time::frameCount());
        steps.push_back(s);
    }
    rt::Routine frameSteps() {
        mark('a');
        co_await rt::NextFrame{};
        mark('b');
        co_await rt::NextFrame{};
        mark('c');
    }
    rt::Routine gameWait(double seconds) {
        co_await rt::WaitSeconds{seconds};
        steps.push_back("game");
    }
    rt::Routine realWait(double seconds) {
        co_await rt::WaitRealSeconds{seconds};
        steps.push_back("real");
    }
    rt::Routine child() {
        steps.push_back("child start");
        co_await rt::WaitSeconds{0.5};
        steps.push_back("child end");
    }
    rt::Routine parent() {
        steps.push_back("parent start");
        co_await child();
        steps.push_back("parent end");
    }
    // The pointer is taken by value, so the coroutine's frame owns a share. The condition refers
    // to that parameter, which lives as long as the suspended frame does.
    rt::Routine waitOn(std::shared_ptr<bool> open) {
        co_await rt::WaitUntil{[&open] { return *open; }};
        steps.push_back("through");
    }
    rt::Routine parentOf(std::shared_ptr<bool> open) {
        co_await waitOn(open);
        steps.push_back("parent end");
    }
    rt::Routine failing() {
        co_await rt::NextFrame{};
        throw std::runtime_error("broken");
    }
};

// The first part runs inside startRoutine, in frame 0, and each NextFrame costs one frame: a0, b1,
// c2. After its last step the routine is no longer counted.
TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOneStepPerFrame) {
    host.startRoutine(frameSteps());
    EXPECT_EQ(steps, (std::vector<std::string>{"a0"}));
    frame();
    frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"a0", "b1", "c2"}));
    EXPECT_EQ(engine.routines().count(), 0);
}

TEST_F(RoutineTest, GameWaitStandsStillAtTimeScaleZeroButRealWaitDoesNot) {
    rt::Time::setTimeScale(0);
    host.startRoutine(gameWait(1.0));
    host.startRoutine(realWait(1.0));
    // One second is 60 frames, so after 59 neither wait is over and the next frame ends the real
    // one.
    frames(59);
    EXPECT_TRUE(steps.empty());
    frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    // Ten more real seconds add nothing to the game wait, which needs its full 60 frames once the
    // scale is back at 1.
    frames(600);
    EXPECT_EQ(steps.size(), 1u);
    rt::Time::setTimeScale(1);
    frames(60);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, WaitUntilGoesOnOnTheFrameTheConditionHolds) {
    bool open = false;
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine's frame, so
    // waiter must stay alive while the routine runs.
    auto waiter = [&]() -> rt::Routine {
        co_await rt::WaitUntil{[&] { return open; }};
        steps.push_back("through");
    };
    host.startRoutine(waiter());
    frames(5);
    EXPECT_TRUE(steps.empty());
    open = true;
    frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"through"}));
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueDoesNotSuspend) {
    auto waiter = [&]() -> rt::Routine {
        co_await rt::WaitUntil{[] { return true; }};
        steps.push_back("through");
    };
    host.startRoutine(waiter());
    // No frame has been stepped: a condition that already holds lets the routine run on inside
    // startRoutine.
    EXPECT_EQ(steps, (std::vector<std::string>{"through"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    host.startRoutine(parent());
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
    // The child's half second is 30 frames. After 29 nothing has changed, and on the 30th both
    // child and parent finish, so returning to the parent costs no extra frame.
    frames(29);
    EXPECT_EQ(steps.size(), 2u);
    frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StopEndsOneRoutine) {
    rt::RoutineId a = host.startRoutine(gameWait(0.1));
    host.startRoutine(realWait(0.1));
    host.stopRoutine(a);
    // A wait of 0.1 seconds is over after about 6 frames, so 10 are enough for a surviving routine
    // to show itself.
    frames(10);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    host.startRoutine(gameWait(0.1));
    host.gameObject().setActive(false);
    // Reactivating does not bring the routine back, so anything needed afterwards has to be
    // started again.
    host.gameObject().setActive(true);
    frames(10);
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    host.startRoutine(gameWait(0.1));
    host.gameObject().destroyImmediate();
    frames(10);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(engine.routines().count(), 0);
}

// The waits hold what their conditions captured; ending a routine mid-wait releases it once.
TEST_F(RoutineTest, StoppingARoutineMidWaitReleasesWhatItsWaitsHold) {
    auto open = std::make_shared<bool>(false);
    rt::RoutineId waiting = host.startRoutine(waitOn(open));
    // This covers the nested case, where the outer routine and the one it awaits each hold a share
    // of the pointer.
    host.startRoutine(parentOf(open));
    frames(2);
    host.stopRoutine(waiting);
    host.gameObject().destroyImmediate();
    frames(2);
    // Only the test's own share is left. A missed release would leave the count higher.
    EXPECT_EQ(open.use_count(), 1);
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, DisablingTheComponentLetsItsRoutinesRun) {
    host.startRoutine(gameWait(0.1));
    // Only the object's active state ends routines. A disabled component gets no updates, but its
    // waits still run out.
    host.setEnabled(false);
    frames(10);
    EXPECT_EQ(steps, (std::vector<std::string>{"game"}));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    host.startRoutine(failing());
    // The exception is thrown on the resume after NextFrame, so it surfaces during the frame and
    // not in startRoutine.
    frame();
    EXPECT_TRUE(logged("broken"));
    EXPECT_EQ(engine.routines().count(), 0);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    host.gameObject().setActive(false);
    // An id of 0 means that no routine was started.
    EXPECT_EQ(host.startRoutine(gameWait(0.1)), 0);
    EXPECT_TRUE(logged("inactive"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    auto selfDestroy = [&]() -> rt::Routine {
        co_await rt::NextFrame{};
        // The running coroutine is not cut off in mid-step. It goes on to its next wait, so
        // "after" is recorded, and is then never resumed.
        host.gameObject().destroyImmediate();
        steps.push_back("after");
        co_await rt::NextFrame{};
        steps.push_back("never");
    };
    host.startRoutine(selfDestroy());
    frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"after"}));
}

}  // namespace

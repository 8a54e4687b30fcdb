/*
 * Checks background jobs whose progress, completion and errors reach the caller only through
 * deliverReports on the calling thread. Each test starts a job, steers it with an atomic flag or a
 * stop request, then pumps reports until the worker is done. The flags are atomic because the job
 * reads or writes them on its own thread, while the report callbacks can fill plain variables.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "runtime/platform/Worker.h"

namespace {

// Delivers reports until the worker's completion arrives; the job itself ends on its own.
void deliverUntil(const std::function<bool()>& done) {
    // The number of rounds is bounded so that a worker that never finishes fails the test's later
    // checks instead of hanging it.
    for (int i = 0; i < 100000 && !done(); ++i) {
        rt::Worker::deliverReports();
        std::this_thread::yield();
    }
}

TEST(Worker, ProgressAndCompletionArriveOnlyWhenTheMainLoopDeliversThem) {
    std::atomic<bool> release{false};
    std::vector<float> progress;
    std::string completion = "none";
    auto w = rt::Worker::start(
        [&](rt::Worker::Context& c) {
            c.progress(0.5f);
            c.progress(1.0f);
            while (!release) std::this_thread::yield();
        },
        [&](float p) { progress.push_back(p); }, [&](const std::string& error) { completion = error; });
    // The job may already have reported both steps, but nothing has been delivered yet, so the
    // list must still be empty.
    EXPECT_TRUE(progress.empty());
    release = true;
    deliverUntil([&] { return w->done(); });
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    // The text starts as "none", so an empty string proves that the completion callback ran and
    // carried no error.
    EXPECT_EQ(completion, "");
    EXPECT_EQ(rt::Worker::running(), 0);
}

TEST(Worker, AFailingJobReportsItsErrorText) {
    std::string completion;
    auto w = rt::Worker::start([](rt::Worker::Context&) { throw std::runtime_error("search failed"); }, {},
                               [&](const std::string& error) { completion = error; });
    deliverUntil([&] { return w->done(); });
    EXPECT_EQ(completion, "search failed");
    // The error text goes to the callback and also stays readable on the handle.
    EXPECT_EQ(w->error(), "search failed");
}

TEST(Worker, AStopRequestReachesTheJob) {
    std::atomic<bool> sawStop{false};
    auto w = rt::Worker::start([&](rt::Worker::Context& c) {
        while (!c.stop.stop_requested()) std::this_thread::yield();
        // Reached only after the loop has seen the stop request, so the flag proves that the
        // request crossed to the job's thread.
        sawStop = true;
    });
    w->requestStop();
    deliverUntil([&] { return w->done(); });
    EXPECT_TRUE(sawStop);
}

TEST(Worker, ADroppedHandleGetsNoReportsAndItsThreadIsStillJoined) {
    std::atomic<bool> release{false};
    bool called = false;
    {
        auto w = rt::Worker::start(
            [&](rt::Worker::Context& c) {
                while (!release && !c.stop.stop_requested()) std::this_thread::yield();
            },
            [&](float) { called = true; }, [&](const std::string&) { called = true; });
    }
    release = true;
    // The handle is gone, so the count of running workers is the one sign left that the job has
    // ended.
    deliverUntil([] { return rt::Worker::running() == 0; });
    EXPECT_FALSE(called);
    EXPECT_EQ(rt::Worker::running(), 0);
}

}  // namespace

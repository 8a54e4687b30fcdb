#pragma once
// A test on the headless runtime: an engine stepped at a fixed 60 frames per second,
// scripted input, the dummy sound driver, the preferences in a folder of their own
// (emptied for every test) and the log captured.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"

namespace game::test {

class HeadlessTest : public ::testing::Test {
protected:
    explicit HeadlessTest(rt::HeadlessBackend::Options options = {});
    ~HeadlessTest() override;
    void TearDown() override;

    void frames(int n) { backend.step(n); }
    void runSeconds(double seconds) { backend.runFor(seconds); }
    // Steps until the condition holds; false if it still does not after `maxFrames`.
    // A worker thread may be what the condition waits for, so frames run back to back.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 600000);

    rt::Scene& scene() { return engine.scenes().activeScene(); }
    bool logged(std::string_view part) const;
    int countLogged(std::string_view part) const;

    // Lines from every thread; read them on the test's thread between frames.
    std::vector<std::string> log;
    rt::Engine engine;
    rt::HeadlessBackend backend;

private:
    static rt::Engine& prepared(rt::Engine& engine);

    mutable std::mutex logLock_;
};

}  // namespace game::test

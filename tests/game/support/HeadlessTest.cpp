#include "HeadlessTest.h"

#include <thread>

#include "TestPreferences.h"
#include "runtime/core/Log.h"
#include "runtime/platform/Worker.h"

namespace game::test {

HeadlessTest::HeadlessTest(rt::HeadlessBackend::Options options) : backend(prepared(engine), options) {
    rt::Log::setSink([this](rt::LogLevel, std::string_view line) {
        std::lock_guard lock(logLock_);
        log.emplace_back(line);
    });
}

HeadlessTest::~HeadlessTest() { rt::Log::setSink({}); }

// Objects go while the derived fixture's members, which their hooks may use, still exist;
// a search still running on a worker is waited for, so that nothing outlives the test.
void HeadlessTest::TearDown() {
    engine.scenes().unloadAll();
    rt::Worker::joinAll();
}

rt::Engine& HeadlessTest::prepared(rt::Engine& engine) {
    TestPreferences::reset();
    return engine;
}

bool HeadlessTest::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        backend.step();
        std::this_thread::yield();
    }
    return condition();
}

bool HeadlessTest::logged(std::string_view part) const { return countLogged(part) > 0; }

int HeadlessTest::countLogged(std::string_view part) const {
    std::lock_guard lock(logLock_);
    int n = 0;
    for (const auto& line : log) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace game::test

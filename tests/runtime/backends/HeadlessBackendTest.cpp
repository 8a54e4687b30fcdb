#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "../support/HeadlessFixture.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/Engine.h"

namespace {

// Opening the sound device brings up SDL's events, where SDL would catch the signal and
// queue a quit event that a headless run never reads: `timeout` and CI could not stop it.
TEST(HeadlessBackendDeathTest, SignalsToStopEndTheRunOnceSoundIsUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    scratchFolder();
    for (int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                setenv("SDL_AUDIODRIVER", "dummy", 1);
                rt::Engine engine;
                rt::HeadlessBackend backend(engine);
                if (!rt::AudioDevice::open()) std::_Exit(3);
                std::raise(signal);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(signal), "")
            << "signal " << signal;
    }
}

}  // namespace

/*
 * Runs the window backend for a fixed number of frames, then with a quit pending, and counts
 * updates to see how long the loop lasted. The screen size and the platform's answers about
 * leaving are checked in between, while the window is open.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../support/HeadlessFixture.h"
#include "runtime/backends/sdl/SdlBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Screen.h"
#include "runtime/platform/Platform.h"

namespace {

class FrameCounter : public rt::Component {
public:
    void update() override { ++frames; }
    int frames = 0;
};

// The window backend on SDL's offscreen video driver, so it runs without a display.
TEST(SdlBackend, RunsFramesInAnOffscreenWindowOfPhoneProportions) {
    scratchFolder();
    // The drivers are chosen before the backend exists, because SDL reads these variables when it
    // initialises.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's own SIGTERM handler would keep `timeout` from stopping the test.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    rt::Engine engine;
    rt::SdlBackend backend(engine, {450, 800, "Chess test"});
    if (!backend.ok()) GTEST_SKIP() << "no offscreen video driver";
    auto& counter = engine.scenes().activeScene().createObject("Counter").addComponent<FrameCounter>();
    backend.run(3);
    EXPECT_EQ(counter.frames, 3);
    EXPECT_EQ(rt::Screen::width(), 450);
    EXPECT_EQ(rt::Screen::height(), 800);
    EXPECT_FALSE(rt::Platform::moveToBackground()) << "nothing to minimise into; the caller quits instead";
    EXPECT_TRUE(rt::Platform::leavingQuits()) << "a desktop window ends when the player leaves";
    rt::Platform::quit();
    // The quit is already requested, yet one more frame runs: 3 + 1 = 4 updates.
    backend.run(0);
    EXPECT_EQ(counter.frames, 4) << "a quit request ends the loop after the frame";
    // The counter goes while backend and engine are both still alive.
    engine.scenes().unloadAll();
}

}  // namespace

/*
 * Checks the static platform functions: clipboard, opening addresses, going to the background,
 * quitting, the device model and the tracking status. The PlatformTest cases run over the headless
 * backend and look at what reached it, while the PlatformStandIn cases use no fixture and so show
 * the behaviour without a backend. Much of this state is reached through static functions, so
 * tests that change it put it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../support/HeadlessFixture.h"
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/TrackingAuthorization.h"

namespace {

// Keeps pause and focus callbacks in one list, so a test can check their order relative to each
// other and not just that they happened.
class PauseRecorder : public rt::Component {
public:
    void onApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    std::vector<std::string> events;
};

class PlatformTest : public HeadlessFixture {};

TEST_F(PlatformTest, TheClipboardKeepsTextThroughTheBackend) {
    rt::Platform::setClipboardText("1. e4 e5");
    EXPECT_EQ(rt::Platform::clipboardText(), "1. e4 e5");
    EXPECT_EQ(backend.clipboardText(), "1. e4 e5");
}

TEST_F(PlatformTest, AddressesGoToTheHandlerAndEmptyOnesAreRefused) {
    EXPECT_TRUE(rt::Platform::openUrl("market://details?id=com.example.chess"));
    EXPECT_FALSE(rt::Platform::openUrl(""));
    // The refused empty address must not reach the backend, so the list holds one entry after two
    // calls.
    EXPECT_EQ(backend.openedUrls(), (std::vector<std::string>{"market://details?id=com.example.chess"}));
    EXPECT_TRUE(logged("empty address"));
}

TEST_F(PlatformTest, MovingToTheBackgroundPausesAndResumesOnTheNextFrame) {
    auto& r = scene().createObject("Controller").addComponent<PauseRecorder>();
    EXPECT_FALSE(rt::Platform::leavingQuits()) << "headless, leaving sends the game to the background, as on a phone";
    EXPECT_TRUE(rt::Platform::moveToBackground());
    // Moving to the background is only a request here: the component hears nothing until the next
    // frame, which then delivers the whole round trip in one step.
    EXPECT_TRUE(r.events.empty());
    backend.step();
    EXPECT_EQ(r.events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(PlatformTest, QuitIsARequestTheLoopSees) {
    EXPECT_FALSE(rt::Platform::quitRequested());
    rt::Platform::quit();
    EXPECT_TRUE(rt::Platform::quitRequested());
    // Clears the request so that it does not carry over to later code in the same process.
    rt::Platform::clearQuitRequest();
}

TEST(PlatformStandIn, WithoutABackendTheClipboardLivesInMemoryAndNothingOpens) {
    rt::Platform::setClipboardText("kept");
    EXPECT_EQ(rt::Platform::clipboardText(), "kept");
    EXPECT_FALSE(rt::Platform::openUrl("https://example.com"));
    EXPECT_FALSE(rt::Platform::moveToBackground());
}

TEST(PlatformStandIn, TheDeviceModelCanBeNamedByTheEnvironment) {
    rt::AppIdentity::install(testIdentity());
    setenv("RT_TEST_DEVICE_MODEL", "Amazon KFMAWI", 1);
    EXPECT_EQ(rt::Platform::deviceModel(), "Amazon KFMAWI");
    unsetenv("RT_TEST_DEVICE_MODEL");
    // With the variable gone the model comes from elsewhere; its text depends on the machine, so
    // just its presence is checked.
    EXPECT_FALSE(rt::Platform::deviceModel().empty());
}

TEST(TrackingAuthorization, AnswersTheStatusItIsSetTo) {
    rt::TrackingAuthorization::setStatus(rt::TrackingStatus::Denied);
    EXPECT_EQ(rt::TrackingAuthorization::status(), rt::TrackingStatus::Denied);
    EXPECT_EQ(rt::TrackingAuthorization::name(rt::TrackingStatus::Denied), "Denied");
    rt::TrackingAuthorization::setStatus(rt::TrackingStatus::NotDetermined);
}

}  // namespace

/*
 * Drives the headless backend through background stays, plain frames and a quit, checking what
 * components hear and what reaches the preference file. AppEvents turns each application hook into
 * a word in one list, so the tests compare order as well as occurrence. Saved values are read
 * through a second store opened on the same folder, not through the instance that was written.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/backends/Lifecycle.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/store/PreferenceStore.h"

namespace {

class AppEvents : public rt::Component {
public:
    void onApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void onApplicationQuit() override { events.push_back("quit"); }
    std::vector<std::string> events;
};

class LifecycleTest : public HeadlessFixture {
protected:
    AppEvents& events = scene().createObject("Controller").addComponent<AppEvents>();
    // What a fresh store (as after a restart) reads from the file.
    static float storedOnDisk(const char* key) {
        rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
        // The tests store no -1, so a key that did not reach the file fails the comparison.
        return reopened.getFloat(key, -1);
    }
};

TEST_F(LifecycleTest, TheBackgroundCountsOnTheRealClockOnly) {
    backend.step(60);
    backend.spendTimeInBackground(100);
    backend.step();
    EXPECT_EQ(events.events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // Sixty steps make one second and the last adds 1/60. The 100 seconds away count here but not
    // in the game time below.
    EXPECT_NEAR(rt::Time::realtimeSinceStartup(), 101 + 1.0 / 60, 1e-6);
    EXPECT_NEAR(rt::Time::time(), 1 + 1.0 / 60, 1e-6);
    EXPECT_FALSE(rt::Lifecycle::inBackground());
}

TEST_F(LifecycleTest, GoingToTheBackgroundSavesTheStore) {
    rt::PreferenceStore::instance().setFloat("lifecycleVolume", 0.5f);
    backend.spendTimeInBackground(1);
    EXPECT_FLOAT_EQ(storedOnDisk("lifecycleVolume"), 0.5f);
}

TEST_F(LifecycleTest, AChangeIsSavedWithinASecondOfFrames) {
    // The store is process-wide; one frame shows it this engine's clock before the change.
    backend.step();
    rt::PreferenceStore::instance().setFloat("lifecycleMusic", 0.25f);
    // A tenth of a second more than the limit, so the save need not fall on an exact frame.
    backend.runFor(1.1);
    EXPECT_FLOAT_EQ(storedOnDisk("lifecycleMusic"), 0.25f);
}

TEST_F(LifecycleTest, QuitTellsEveryComponentAndSaves) {
    rt::PreferenceStore::instance().setFloat("lifecycleQuit", 2);
    rt::Lifecycle::quit();
    EXPECT_EQ(events.events, (std::vector<std::string>{"quit"}));
    EXPECT_FLOAT_EQ(storedOnDisk("lifecycleQuit"), 2);
}

}  // namespace

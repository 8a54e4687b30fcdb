/*
 * Drives toggle buttons with taps, drags and direct calls, and checks that a flip reaches the
 * state objects, the click handler and, for the sound and music switches, the manager and the
 * stored preference. The fixture clears the managers' statics before each test, because they
 * outlive a test's scene. A tap is followed by frames before the checks look at its result. What
 * persists is checked by saving the store and reading it back through a second one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundFxManager.h"
#include "game/ui/MusicToggleButton.h"
#include "game/ui/SoundToggleButton.h"
#include "game/ui/ToggleButton.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

using test::ButtonFixture;

constexpr rt::Vec2 kCentre{225, 400};

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

// What a later run would read: the saved file, opened afresh.
std::string afterRestart(const char* key) {
    // Saving comes first because the second store sees only what is on disk. The "(missing)"
    // default keeps an absent key apart from a stored "false".
    store().save();
    rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
    return reopened.getString(key, "(missing)");
}

class ToggleButtonTest : public ButtonFixture {
protected:
    ToggleButtonTest() {
        // A manager or a begun flag left over from an earlier test would otherwise be found by the
        // next one.
        SoundFxManager::mInstance.reset();
        MusicManager::mInstance.reset();
        MusicManager::mAudioHasBegin = false;
    }

    // A switch with its state objects assigned, as the scene does for the subclasses.
    template <class T>
    T& makeSwitch(const std::string& name) {
        // Lives until the function returns, so it spans both the adding of the component and the
        // assignment of its fields below.
        rt::Engine::ConstructionBatch batch;
        auto& o = scene().createObject(name, &canvas->transform());
        // Placed on kCentre, the point the tests tap.
        o.addComponent<rt::RectTransform>().place({0, 0}, kCentre, {200, 60});
        o.addComponent<rt::Image>();
        // Neither child is called "On" or "Off", so the switch gets its state objects from the
        // assignments below and not from their names.
        auto& on = scene().createObject("OnLook", &o.transform());
        auto& off = scene().createObject("OffLook", &o.transform());
        T& button = o.template addComponent<T>();
        button.onState = &on;
        button.offState = &off;
        button.mButtonHandler = handler;
        return button;
    }
};

TEST_F(ToggleButtonTest, EveryReleaseFlipsItAndTheHandlerSeesTheNewStateFirst) {
    auto& toggle = makeButton<ToggleButton>("Toggle", kCentre);
    frames(1);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(toggle.offState->activeSelf());

    backend.tap(kCentre);
    frames(2);
    // The pointer ends 300 units from where it went down (700 - 400), and the toggle still counts
    // the release.
    press(kCentre, {{225, 700}}, 3.5);  // neither short nor still: flips all the same

    // Two releases take the toggle from off to on and back, so the handler reads true, then false.
    EXPECT_EQ(handler->seenOn, (std::vector<bool>{true, false}));
    // These values trail the ones above by one flip: at the first release the on object is still
    // hidden, at the second it is still shown. Swapping the objects before calling the handler
    // would give {true, false} instead.
    EXPECT_EQ(handler->seenOnStateShown, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.mIsClicked);
    EXPECT_FALSE(toggle.onState->activeSelf());
    EXPECT_TRUE(toggle.offState->activeSelf());
}

TEST_F(ToggleButtonTest, ChildrenNamedOnAndOffAreTheStateObjects) {
    auto& toggle = makeButton<ToggleButton>("Toggle", kCentre);
    // Compares addresses, so a different object with the same name would not pass.
    EXPECT_EQ(toggle.onState.get(), &childOf(toggle, "On"));
    EXPECT_EQ(toggle.offState.get(), &childOf(toggle, "Off"));
    // No frame runs after this call, so the state objects must switch within it.
    toggle.Toggle();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(childOf(toggle, "On").activeSelf());
    EXPECT_FALSE(childOf(toggle, "Off").activeSelf());
}

TEST_F(ToggleButtonTest, TheKeyboardFlipsItToo) {
    auto& toggle = makeButton<ToggleButton>("Toggle", kCentre);
    frames(1);
    // The flip and the handler call both happen inside this call; no frame follows it.
    toggle.HandleKeyDownFromNonTouch();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(handler->seenOn, std::vector<bool>{true});
}

TEST_F(ToggleButtonTest, BroadcastReachesEveryToggleThatHasTheOperation) {
    auto& sender = makeButton<ToggleButton>("Sender", kCentre);
    auto& listener = makeButton<ToggleButton>("Listener", {225, 200});
    std::vector<bool> heard;
    // Only the listener registers the operation. The sender has none by that name, and the
    // broadcast has to pass it by.
    listener.on("OnBoardChanged", [&heard](const rt::MessageValue& v) { heard.push_back(v.asBool()); });
    sender.SetIsOn(true);
    sender.Broadcast("OnBoardChanged");
    // A name without a receiver must pass quietly and add nothing to what was heard.
    sender.Broadcast("NobodyListens");
    // One entry, holding true: the message carries the sender's own state, set just before.
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(ToggleButtonTest, SoundSwitchShowsTheManagerAndStoresItsKeyAcrossARestart) {
    // Written before the manager is created, so that the first frame has a stored "false" to show.
    store().setString("soundIsOn", "false");
    auto& sounds = scene().createObject("SoundFxManager").addComponent<SoundFxManager>();
    auto& toggle = makeSwitch<SoundToggleButton>("SoundToggle");
    frames(1);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(toggle.offState->activeSelf());

    backend.tap(kCentre);
    frames(2);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(sounds.IsOn());
    EXPECT_EQ(afterRestart("soundIsOn"), "true");

    backend.tap(kCentre);
    frames(2);
    EXPECT_FALSE(sounds.IsOn());
    // The second tap has to overwrite the "true" saved a moment ago, so both values are proved to
    // reach the disk.
    EXPECT_EQ(afterRestart("soundIsOn"), "false");
}

TEST_F(ToggleButtonTest, MusicSwitchStopsAndStartsTheMusicAndSurvivesARestart) {
    auto clip = std::make_shared<const rt::AudioClip>("theme", std::vector<std::int16_t>(44100, 500));
    auto& music = scene().createObject("MusicManager").addComponent<MusicManager>();
    // The clip has to be in place before the first frame, since the music is expected to be
    // playing right after it.
    music.audioSource->setClip(clip);
    auto& toggle = makeSwitch<MusicToggleButton>("MusicToggle");
    frames(1);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(music.audioSource->isPlaying());

    backend.tap(kCentre);
    frames(2);
    EXPECT_FALSE(music.IsOn());
    EXPECT_FALSE(music.audioSource->isPlaying());
    EXPECT_EQ(afterRestart("musicIsOn"), "false");

    // The next run: a new manager reads the switch, and the button shows it.
    music.gameObject().destroyImmediate();
    // Both old objects go at once and not at the end of a frame, so they never share the scene
    // with their successors of the same names.
    toggle.gameObject().destroyImmediate();
    // The flag is static and survives the destroyed manager; a new process would start with it
    // false.
    MusicManager::mAudioHasBegin = false;
    auto& nextMusic = scene().createObject("MusicManager").addComponent<MusicManager>();
    nextMusic.audioSource->setClip(clip);
    auto& nextToggle = makeSwitch<MusicToggleButton>("MusicToggle");
    frames(1);
    // The store still holds the "false" saved after the tap, so the new button comes up off and
    // the new music stays silent.
    EXPECT_FALSE(nextToggle.IsOn());
    EXPECT_FALSE(nextMusic.audioSource->isPlaying());

    backend.tap(kCentre);
    frames(2);
    // This manager has not played anything yet, so the tap has to start the music and not merely
    // resume it.
    EXPECT_TRUE(nextMusic.audioSource->isPlaying());
    EXPECT_EQ(afterRestart("musicIsOn"), "true");
}

}  // namespace
}  // namespace game

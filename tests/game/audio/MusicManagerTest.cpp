/*
 * Runs the music manager in a headless engine and checks its effects on the audio source, the
 * stored preferences, the reported volume and the log. Playback starts in the first frame, so a
 * test prepares the store and the clip before calling frames() or runSeconds(). The manager's
 * static state and the volume report are shared between tests, so the fixture resets the one and
 * detaches from the other. The later tests follow the fade, which lowers the player's volume step
 * by step in game time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "HeadlessTest.h"
#include "game/audio/AdVolumeReport.h"
#include "game/audio/MusicManager.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

AudioClipRef trackOf(double seconds) {
    // A constant non-zero level is enough, since the tests look at the clip's length and identity
    // and not at its sound.
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * rt::AudioClip::kSampleRate), 800);
    return std::make_shared<const rt::AudioClip>("track", samples);
}

class MusicManagerTest : public test::HeadlessTest {
protected:
    MusicManagerTest() {
        // The instance and the flag are static and would carry over from an earlier test. With an
        // old instance in place, a new manager would take itself for a duplicate and leave.
        MusicManager::mInstance.reset();
        MusicManager::mAudioHasBegin = false;
        AdVolumeReport::music().setReceiver([this](float volume) { reported.push_back(volume); });
    }
    ~MusicManagerTest() override {
        // The receiver captures this fixture, so it has to be removed before the fixture is gone.
        AdVolumeReport::music().setReceiver({});
        // The time scale is global. Restoring it here also covers a test that ends early while the
        // game is paused.
        rt::Time::setTimeScale(1);
    }

    // A manager whose player starts with `clip`, as the scene gives it.
    MusicManager& makeManager(const AudioClipRef& clip) {
        auto& manager = scene().createObject("MusicManager").addComponent<MusicManager>();
        if (manager.audioSource) manager.audioSource->setClip(clip);
        return manager;
    }

    AudioClipRef theme = trackOf(30);
    AudioClipRef other = trackOf(20);
    std::vector<float> reported;
};

TEST_F(MusicManagerTest, AFirstRunPlaysAtAQuarterVolume) {
    MusicManager& music = makeManager(theme);
    EXPECT_FALSE(music.IsPlaying());
    frames(1);

    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.audioSource->isPlaying());
    EXPECT_FLOAT_EQ(music.audioSource->volume(), 0.25f);
    EXPECT_EQ(music.GetPlayingAudioClip(), theme);
    // Comparing the whole list also proves that starting up reports the volume exactly once.
    EXPECT_EQ(reported, std::vector<float>{0.25f});
    EXPECT_EQ(store().getString("musicIsOn"), "true");
    EXPECT_TRUE(logged("MusicManager Assigning instance"));
    EXPECT_TRUE(logged("MusicManager Start"));
    EXPECT_TRUE(logged("MusicManager::TurnOn True mAudioHasBegin=False"));
}

TEST_F(MusicManagerTest, StoredOffKeepsItQuietUntilSwitchedOn) {
    // Has to be stored before the first frame, in which the manager decides whether to play.
    store().setString("musicIsOn", "false");
    MusicManager& music = makeManager(theme);
    frames(1);
    EXPECT_FALSE(music.IsOn());
    EXPECT_FALSE(music.audioSource->isPlaying());
    // The source still holds the theme, but a clip that is not playing is not returned.
    EXPECT_EQ(music.GetPlayingAudioClip(), nullptr);

    music.TurnOn(true, true);
    EXPECT_TRUE(music.audioSource->isPlaying());
    EXPECT_EQ(store().getString("musicIsOn"), "true");

    // The second argument decides whether the choice is stored: the player stops, yet the
    // preference stays "true".
    music.TurnOn(false, false);
    EXPECT_FALSE(music.audioSource->isPlaying());
    EXPECT_EQ(store().getString("musicIsOn"), "true");
    // Switching off is reported as volume zero.
    EXPECT_EQ(reported.back(), 0.0f);
}

TEST_F(MusicManagerTest, TheMusicRunsOnAcrossSceneLoadsAndLaterManagersLeave) {
    engine.scenes().registerScene("Title", [this](rt::Scene& s) {
        auto& manager = s.createObject("MusicManager").addComponent<MusicManager>();
        manager.audioSource->setClip(theme);
    });
    engine.scenes().load("Title");
    // Lets the position move past zero, so that a restart after the second load would be noticed.
    frames(30);
    MusicManager* first = MusicManager::GetInstance();
    ASSERT_NE(first, nullptr);
    const double position = first->audioSource->time();

    // This load creates a second manager, which finds the first one alive and destroys itself. The
    // pointer taken above stays valid because the first survives the load.
    engine.scenes().load("Title");
    frames(1);

    EXPECT_EQ(MusicManager::GetInstance(), first);
    EXPECT_EQ(scene().findObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_TRUE(first->audioSource->isPlaying());
    EXPECT_GE(first->audioSource->time(), position);
    EXPECT_TRUE(logged("MusicManager Destroying new instance"));
}

TEST_F(MusicManagerTest, SwappingRestartsAtTheGivenPositionEvenWithTheSameClip) {
    MusicManager& music = makeManager(theme);
    frames(60);
    // The clip is the one already playing, so a swap that skipped equal clips would miss the jump
    // to 4 seconds.
    music.SwapMusic(theme, 4.0);
    EXPECT_TRUE(music.audioSource->isPlaying());
    EXPECT_TRUE(music.audioSource->loop());
    EXPECT_NEAR(music.audioSource->time(), 4.0, 0.05);

    music.TurnOn(false, true);
    // While the music is off, a swap puts in the new clip without starting it. Switching on then
    // plays that clip.
    music.SwapMusic(other, 0);
    EXPECT_FALSE(music.audioSource->isPlaying());
    EXPECT_EQ(music.audioSource->clip(), other);
    music.TurnOn(true, true);
    EXPECT_EQ(music.GetPlayingAudioClip(), other);
}

TEST_F(MusicManagerTest, DefaultMusicIsOneOfTheDefaultTracks) {
    MusicManager& music = makeManager(nullptr);
    music.defaultMusicAudioClip = {theme, other};
    frames(1);
    for (int i = 0; i < 8; ++i) {
        music.SwapToDefaultMusic();
        AudioClipRef playing = music.GetPlayingAudioClip();
        // Either track is accepted, as the test does not fix which one is chosen; the rounds
        // repeat to give both a chance.
        EXPECT_TRUE(playing == theme || playing == other);
        EXPECT_TRUE(music.audioSource->isPlaying());
        EXPECT_FLOAT_EQ(music.audioSource->volume(), 0.25f);
    }
}

TEST_F(MusicManagerTest, VolumeIsStoredAndReportedAndWithoutAPlayerKeptAsItWas) {
    MusicManager& music = makeManager(theme);
    frames(1);
    music.SetGlobalVolume(0.6f);
    EXPECT_FLOAT_EQ(music.audioSource->volume(), 0.6f);
    EXPECT_FLOAT_EQ(store().getFloat("musicVolume"), 0.6f);
    EXPECT_EQ(reported.back(), 0.6f);

    music.audioSource = nullptr;
    // Without a player the new volume is neither stored nor reported, so 0.6 stays in both places.
    music.SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(store().getFloat("musicVolume"), 0.6f);
    EXPECT_EQ(reported.back(), 0.6f);
    // The on/off choice, in contrast, is stored even without a player, and starting a fade must
    // cope with the null source.
    music.TurnOn(false, true);
    music.FadeOutMusic();
    EXPECT_EQ(store().getString("musicIsOn"), "false");
}

TEST_F(MusicManagerTest, VolumeBroadcastTakesWholePercentagesAndLeavesThePlayer) {
    MusicManager& music = makeManager(theme);
    frames(1);
    scene().broadcast("OnMusicVolumeChanged", 40);
    // The handler takes an int, so the float message leaves the volume at the 0.4 that came from
    // 40.
    scene().broadcast("OnMusicVolumeChanged", 0.9f);
    EXPECT_FLOAT_EQ(music.globalVolume, 0.4f);
    EXPECT_FLOAT_EQ(store().getFloat("musicVolume"), 0.4f);
    // Unlike SetGlobalVolume, the broadcast changes the setting and the store but not the player.
    EXPECT_FLOAT_EQ(music.audioSource->volume(), 0.25f);
    EXPECT_TRUE(logged("MusicManager::OnMusicVolumeChanged 40"));
}

// The fade follows the game clock: a quarter volume takes 25 game seconds, and a paused
// game (time scale 0) holds it however long the real clock runs.
TEST_F(MusicManagerTest, TheFadeFollowsTheGameClockAndStopsTheMusicAtSilence) {
    MusicManager& music = makeManager(theme);
    frames(1);
    music.FadeOutMusic();
    runSeconds(10);
    // The volume falls by 0.01 per game second, so ten seconds take 0.25 down to 0.15.
    EXPECT_NEAR(music.audioSource->volume(), 0.15f, 0.002f);

    rt::Time::setTimeScale(0);
    const double realBefore = rt::Time::realtimeSinceStartup();
    runSeconds(30);
    // Shows that the real clock did advance, so the unchanged volume comes from the time scale and
    // not from a stalled test.
    EXPECT_GT(rt::Time::realtimeSinceStartup() - realBefore, 29.0);
    EXPECT_NEAR(music.audioSource->volume(), 0.15f, 0.002f);
    EXPECT_TRUE(music.IsPlaying());

    rt::Time::setTimeScale(2);
    // The remaining 0.15 needs 15 game seconds, which is 7.5 at double speed; the extra 0.1
    // carries the fade past its end.
    runSeconds(7.6);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.audioSource->isPlaying());
    // At silence the fade also takes the clip off the source, so it is gone and not just stopped.
    EXPECT_EQ(music.audioSource->clip(), nullptr);
}

TEST_F(MusicManagerTest, AVolumeChangeStopsTheFadeWhereItWas) {
    MusicManager& music = makeManager(theme);
    frames(1);
    music.FadeOutMusic();
    runSeconds(5);
    scene().broadcast("OnMusicVolumeChanged", 80);
    const float held = music.audioSource->volume();
    // Five seconds of fading leave 0.25 - 0.05 = 0.2. The broadcast's 80 per cent does not reach
    // the player, so the volume stays where the fade stopped.
    EXPECT_NEAR(held, 0.2f, 0.002f);
    runSeconds(5);
    EXPECT_FLOAT_EQ(music.audioSource->volume(), held);
    EXPECT_TRUE(music.audioSource->isPlaying());

    music.FadeOutMusic();
    // Stopped before another frame runs, the new fade must leave the volume untouched.
    music.StopFading();
    runSeconds(1);
    EXPECT_FLOAT_EQ(music.audioSource->volume(), held);
}

}  // namespace
}  // namespace game

/*
 * Drives SoundFxManager in a headless scene and checks its players, the stored preferences and the
 * volume reports it sends. Preferences a test depends on are written before the manager is
 * created, because the switch and the volume are read at that moment. The fixture clears the
 * static manager instance and hooks the shared volume report, so tests do not see what an earlier
 * one left there. Time is simulated: runSeconds moves the timers and fades on, so the expected
 * values follow from clip lengths and elapsed seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HeadlessTest.h"
#include "game/audio/AdVolumeReport.h"
#include "game/audio/SoundFxManager.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

// The clip's length comes from its sample count alone, seconds times kSampleRate with any fraction
// cut off. The argument must not be negative, since it is converted to an unsigned size.
AudioClipRef clipOf(double seconds) {
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * rt::AudioClip::kSampleRate), 1000);
    return std::make_shared<const rt::AudioClip>("test", samples);
}

class SoundFxManagerTest : public test::HeadlessTest {
protected:
    SoundFxManagerTest() {
        // The instance is static and outlives a test; one left behind could make the next manager
        // take itself for a duplicate and destroy itself.
        SoundFxManager::mInstance.reset();
        AdVolumeReport::sound().setReceiver([this](float volume) { reported.push_back(volume); });
    }
    // The receiver holds this fixture's address. It is removed in the destructor body, while
    // reported still exists, so no later report can write to a dead vector.
    ~SoundFxManagerTest() override { AdVolumeReport::sound().setReceiver({}); }

    SoundFxManager& makeManager() { return scene().createObject("SoundFxManager").addComponent<SoundFxManager>(); }
    // Goes by the isAvailable flag, not by whether audioSource is sounding.
    int busyPlayers(const SoundFxManager& manager) const {
        int busy = 0;
        for (auto* player : manager.audioSources) busy += player->isAvailable ? 0 : 1;
        return busy;
    }

    // A one-shot is freed half a second after its length, so at normal pitch this clip's player is
    // due at 0.7 s and longClip's at 3.5 s. A run of one second therefore passes the first
    // deadline but not the second.
    AudioClipRef shortClip = clipOf(0.2);
    AudioClipRef longClip = clipOf(3.0);
    std::vector<float> reported;
};

TEST_F(SoundFxManagerTest, CreationMakesThePoolAndReadsTheStoredSwitchAndVolume) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        bool on;
    };
    // Only a missing entry or the exact lower-case text "true" is expected to give on. "True" and
    // "yes" read as off.
    const Case cases[] = {{nullptr, true}, {"true", true}, {"false", false}, {"True", false}, {"yes", false}};
    for (const Case& c : cases) {
        // The constructor resets this once per test, but the loop creates a manager per case and
        // needs it cleared for each of them.
        SoundFxManager::mInstance.reset();
        store().deleteAll();
        if (c.stored) store().setString("soundIsOn", c.stored);
        store().setFloat("soundVolume", 0.4f);

        SoundFxManager& manager = makeManager();

        EXPECT_EQ(manager.IsOn(), c.on) << (c.stored ? c.stored : "(none)");
        EXPECT_FLOAT_EQ(manager.globalVolume, 0.4f);
        ASSERT_EQ(manager.audioSources.size(), 32u);
        EXPECT_EQ(manager.audioSources[31]->gameObject().name(), "PooledAudioSource");
        EXPECT_EQ(busyPlayers(manager), 0);
        // No frame runs inside the loop, so a delayed removal would leave the old managers
        // standing beside the new one.
        manager.gameObject().destroyImmediate();
    }
}

TEST_F(SoundFxManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsServing) {
    // The builder adds a manager on every load, so the second load brings a rival to the one that
    // survived the first.
    engine.scenes().registerScene("Game", [](rt::Scene& s) { s.createObject("SoundFxManager").addComponent<SoundFxManager>(); });
    engine.scenes().load("Game");
    frames(1);
    SoundFxManager* first = SoundFxManager::GetInstance();
    ASSERT_NE(first, nullptr);

    engine.scenes().load("Game");
    frames(1);

    EXPECT_EQ(SoundFxManager::GetInstance(), first);
    EXPECT_EQ(scene().findObjectsOfType<SoundFxManager>().size(), 1u);
    // 32 and not 64: the rejected manager leaves no players of its own behind.
    EXPECT_EQ(scene().findObjectsOfType<PooledAudioSource>().size(), 32u);
    EXPECT_TRUE(logged("Destroying SoundFXManager"));
}

TEST_F(SoundFxManagerTest, WhileOffNothingPlaysAndLoopsStartPausedUntilSwitchedOn) {
    store().setString("soundIsOn", "false");
    SoundFxManager& manager = makeManager();

    manager.Play(shortClip);
    manager.PlayRandomPitch(shortClip, true, -1);
    EXPECT_EQ(busyPlayers(manager), 0);

    // Unlike the two one-shots above, which took no player, a loop requested while off does get
    // one. It waits there paused, so that switching on has something to resume.
    PooledAudioSource* loop = manager.Loop(longClip);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->audioSource->isPaused());

    manager.TurnOn(true);
    EXPECT_FALSE(loop->audioSource->isPaused());
    EXPECT_TRUE(loop->audioSource->isPlaying());
    EXPECT_EQ(store().getString("soundIsOn"), "true");

    manager.TurnOn(false);
    EXPECT_TRUE(loop->audioSource->isPaused());
    EXPECT_EQ(store().getString("soundIsOn"), "false");
}

TEST_F(SoundFxManagerTest, SwitchingOffLetsOneShotsEndButStartsNoNewOnes) {
    SoundFxManager& manager = makeManager();
    manager.Play(longClip);
    manager.TurnOn(false);
    manager.Play(longClip);
    // One is the only right count: two would mean the second request was accepted, zero that
    // switching off had cut the first sound short.
    EXPECT_EQ(busyPlayers(manager), 1);
    EXPECT_TRUE(manager.IsPlaying(longClip));
}

TEST_F(SoundFxManagerTest, VolumeReportsFollowTheSwitchAndTheVolume) {
    SoundFxManager& manager = makeManager();
    manager.SetGlobalVolume(0.6f);
    manager.TurnOn(false);
    manager.TurnOn(true);
    // Off reports zero and on reports the kept volume again, while the stored volume stays at 0.6.
    // The exact list also shows that creating the manager reports nothing.
    EXPECT_EQ(reported, (std::vector<float>{0.6f, 0.0f, 0.6f}));
    EXPECT_FLOAT_EQ(store().getFloat("soundVolume"), 0.6f);
}

TEST_F(SoundFxManagerTest, VolumeBroadcastTakesWholePercentagesOnly) {
    SoundFxManager& manager = makeManager();
    scene().broadcast("OnSoundVolumeChanged", 40);
    EXPECT_FLOAT_EQ(manager.globalVolume, 0.4f);
    EXPECT_FLOAT_EQ(store().getFloat("soundVolume"), 0.4f);

    // A float is not accepted as the message's argument, so the volume stays at the 0.4 that the
    // integer 40 gave.
    scene().broadcast("OnSoundVolumeChanged", 0.9f);
    EXPECT_FLOAT_EQ(manager.globalVolume, 0.4f);
}

TEST_F(SoundFxManagerTest, OneShotsPlayAtTheGivenOrGlobalVolume) {
    store().setFloat("soundVolume", 0.0f);
    SoundFxManager& manager = makeManager();

    // Without a volume argument the global one applies. Zero means silent, not off: the clip still
    // takes a player and the switch stays on.
    manager.Play(shortClip);
    PooledAudioSource* silent = manager.GetAudioSourcePlaying(shortClip);
    ASSERT_NE(silent, nullptr);
    EXPECT_FLOAT_EQ(silent->audioSource->volume(), 0.0f);
    EXPECT_TRUE(manager.IsOn());

    manager.Play(longClip, 0.7f, 1.2f);
    PooledAudioSource* loud = manager.GetAudioSourcePlaying(longClip);
    ASSERT_NE(loud, nullptr);
    EXPECT_FLOAT_EQ(loud->audioSource->volume(), 0.7f);
    EXPECT_FLOAT_EQ(loud->audioSource->pitch(), 1.2f);
    EXPECT_FALSE(loud->audioSource->loop());
}

TEST_F(SoundFxManagerTest, RandomPitchStaysWithinItsRange) {
    SoundFxManager& manager = makeManager();
    manager.globalVolume = 0.5f;
    // Both start outside the expected range of 0.9 to 1.65, so the first draw replaces them.
    float lowest = 2, highest = 0;
    for (int i = 0; i < 200; ++i) {
        // Stopping first leaves a single player with this clip, so the lookup below finds the one
        // just started.
        manager.StopAllSounds();
        // A volume of -1 stands for the global volume, here 0.5.
        manager.PlayRandomPitch(shortClip, true, -1);
        const rt::AudioSource& source = *manager.GetAudioSourcePlaying(shortClip)->audioSource;
        EXPECT_FLOAT_EQ(source.volume(), 0.5f);
        lowest = std::min(lowest, source.pitch());
        highest = std::max(highest, source.pitch());
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.65f);
    // The draws must also reach both ends. If they are spread evenly, about 13% fall below 1.0 and
    // 20% above 1.5, so 200 rounds missing either end is practically impossible.
    EXPECT_LT(lowest, 1.0f);
    EXPECT_GT(highest, 1.5f);

    manager.StopAllSounds();
    manager.PlayRandomPitch(shortClip, false, -1);
    EXPECT_FLOAT_EQ(manager.GetAudioSourcePlaying(shortClip)->audioSource->pitch(), 1.0f);
}

TEST_F(SoundFxManagerTest, AOneShotFreesItsPlayerHalfASecondAfterItsLength) {
    SoundFxManager& manager = makeManager();
    manager.Play(shortClip);
    // The player is due at 0.2 + 0.5 = 0.7 s. The checks fall on either side of that, at 0.65 s
    // and 0.75 s.
    runSeconds(0.2 + 0.45);
    EXPECT_TRUE(manager.IsPlaying(shortClip));
    runSeconds(0.1);
    EXPECT_FALSE(manager.IsPlaying(shortClip));
    EXPECT_EQ(busyPlayers(manager), 0);
    EXPECT_EQ(manager.audioSources[0]->audioSource->clip(), nullptr);
}

TEST_F(SoundFxManagerTest, WithEveryPlayerBusyTheOneAtTheSearchPositionIsTakenOver) {
    SoundFxManager& manager = makeManager();
    for (int i = 0; i < 32; ++i) manager.Play(longClip);
    EXPECT_EQ(busyPlayers(manager), 32);
    // 32 sounds move the position from 0 through 31 and wrap it to 0, which makes player 0 the
    // next to be taken.
    EXPECT_EQ(manager.currentAudioSourceIndex, 0);

    manager.Play(shortClip);

    EXPECT_EQ(manager.audioSources[0]->audioSource->clip(), shortClip);
    EXPECT_EQ(manager.currentAudioSourceIndex, 1);
}

TEST_F(SoundFxManagerTest, LoopingPlayersAreTakenOverOnlyWhenNothingElseIsLeft) {
    SoundFxManager& manager = makeManager();
    PooledAudioSource* loop = manager.Loop(longClip);
    ASSERT_EQ(loop, manager.audioSources[0]);
    // The loop holds player 0 and these fill 1 to 31, so the position is back at 0. The next sound
    // must pass over the loop and take player 1, leaving the position at 2.
    for (int i = 0; i < 31; ++i) manager.Play(longClip);

    manager.Play(shortClip);

    EXPECT_EQ(loop->audioSource->clip(), longClip);
    EXPECT_TRUE(loop->audioSource->loop());
    EXPECT_EQ(manager.audioSources[1]->audioSource->clip(), shortClip);
    EXPECT_EQ(manager.currentAudioSourceIndex, 2);
}

TEST_F(SoundFxManagerTest, WhenEveryPlayerLoopsTheOneAfterTheSearchPositionIsTaken) {
    SoundFxManager& manager = makeManager();
    for (int i = 0; i < 32; ++i) manager.Loop(longClip);
    // With loops alone the player taken is one past the position, 6 here, and the position ends at
    // 7. In the one-shot case above it was the player at the position itself.
    manager.currentAudioSourceIndex = 5;

    manager.Play(shortClip);

    EXPECT_EQ(manager.audioSources[6]->audioSource->clip(), shortClip);
    EXPECT_EQ(manager.currentAudioSourceIndex, 7);
}

// A player reused before an earlier sound's timer has run keeps its new sound.
TEST_F(SoundFxManagerTest, AReusedPlayerIsNotCutOffByTheTimerOfItsEarlierSound) {
    auto& owner = scene().createObject("SoundFxManager");
    auto& onlyPlayer = scene().createObject("PooledAudioSource", &owner.transform()).addComponent<PooledAudioSource>();
    onlyPlayer.Init();
    SoundFxManager& manager = owner.addComponent<SoundFxManager>();
    // A pool of one forces every sound onto the same player. It is assigned after addComponent, so
    // it replaces whatever pool creation set up.
    manager.audioSources = {&onlyPlayer};

    manager.Play(shortClip);
    manager.StopAllSounds();
    PooledAudioSource* loop = manager.Loop(longClip);
    ASSERT_EQ(loop, &onlyPlayer);
    // Runs past 0.7 s, when the stopped short clip's timer would have freed the player that now
    // loops.
    runSeconds(1.0);
    EXPECT_TRUE(loop->IsLooping());
    EXPECT_FALSE(loop->isAvailable);

    loop->Stop();
    manager.Play(shortClip);
    // The same check with a one-shot as successor: the short clip's deadline passes during the
    // run, the long clip's own at 3.5 s does not.
    manager.Play(longClip);
    runSeconds(1.0);
    EXPECT_TRUE(manager.IsPlaying(longClip));
}

TEST_F(SoundFxManagerTest, FadeOutLowersTheVolumeOverEightSecondsThenStops) {
    SoundFxManager& manager = makeManager();
    PooledAudioSource* loop = manager.Loop(longClip, 1.0f);
    manager.Play(shortClip);

    manager.FadeOut(longClip);
    runSeconds(4.0);
    // Half of the eight seconds takes 1.0 down to 0.5. The tolerance allows for the fade moving in
    // frame-sized steps.
    EXPECT_NEAR(loop->audioSource->volume(), 0.5f, 0.01f);
    EXPECT_FALSE(loop->isAvailable);
    // The extra 0.1 s makes sure the end of the fade is passed despite frame rounding.
    runSeconds(4.1);
    EXPECT_TRUE(loop->isAvailable);
    EXPECT_FALSE(loop->audioSource->loop());
}

TEST_F(SoundFxManagerTest, FadeOutOfAClipNoPlayerHoldsChangesNothing) {
    SoundFxManager& manager = makeManager();
    PooledAudioSource* loop = manager.Loop(longClip, 0.8f);
    manager.FadeOut(shortClip);
    // A fade applied to the wrong player would have brought 0.8 down to about 0.7 by now.
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(loop->audioSource->volume(), 0.8f);
}

TEST_F(SoundFxManagerTest, PlayersOutsideThePoolFollowTheSwitch) {
    SoundFxManager& manager = makeManager();
    rt::AudioSource own;
    own.setClip(longClip);
    own.setLoop(true);
    manager.globalVolume = 0.3f;

    // Play clears the loop flag set above and applies the global volume, even on a source the
    // manager does not pool.
    manager.Play(&own);
    EXPECT_TRUE(own.isPlaying());
    EXPECT_FALSE(own.loop());
    EXPECT_FLOAT_EQ(own.volume(), 0.3f);

    own.stop();
    manager.TurnOn(false);
    manager.Play(&own);
    EXPECT_FALSE(own.isPlaying());
    // Loop starts an outside source even while the switch is off, where Play has just been
    // refused.
    manager.Loop(&own, 0.9f);
    EXPECT_TRUE(own.isPlaying());
    EXPECT_TRUE(own.loop());
}

}  // namespace
}  // namespace game

/*
 * Runs AudioSource against a real SDL_mixer device on SDL's dummy driver. The fixture opens the
 * device before each test and closes it afterwards, so a source normally lives wholly within an
 * open device; one test closes it midway on purpose. Audio advances on its own thread in real
 * time, so positions are checked against ranges and the mixed output is waited for. MixerOutput
 * hooks the end of the mix to let the last test compare actual sample values.
 */
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/AudioSource.h"

#include "AllocationCounter.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace rt {
namespace {

// Ten seconds of a quiet tone: long enough that nothing ends while a test runs,
// since the dummy driver plays in real time.
std::shared_ptr<const AudioClip> longClip() {
    std::vector<std::int16_t> mono(10 * AudioClip::kSampleRate);
    // A sawtooth from 0 to 990 that repeats every 100 samples.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = static_cast<std::int16_t>((i % 100) * 10);
    return std::make_shared<AudioClip>("tone", mono);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL's own SIGTERM handler would keep `timeout` from stopping the test.
        ::setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        // A fatal failure here makes the framework skip the test body.
        ASSERT_TRUE(AudioDevice::open());
    }
    // Runs after the test body has returned, when the sources declared there are already
    // destroyed.
    void TearDown() override { AudioDevice::close(); }

    std::shared_ptr<const AudioClip> clip = longClip();
};

TEST_F(AudioSourceTest, PlayPauseUnpauseAndStop) {
    AudioSource source;
    source.setClip(clip);
    EXPECT_FALSE(source.isPlaying());

    source.play();
    EXPECT_TRUE(source.isPlaying());
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    source.unpause();
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    // Stopping also rewinds, unlike pausing.
    EXPECT_EQ(source.time(), 0.0);

    source.unpause();
    EXPECT_FALSE(source.isPlaying()) << "unpause does not start a stopped source";
}

TEST_F(AudioSourceTest, PlayStartsWhereTimeWasSetOnce) {
    AudioSource source;
    source.setClip(clip);
    source.setLoop(true);
    source.setTime(4.0);
    EXPECT_EQ(source.time(), 4.0);
    source.play();
    EXPECT_GE(source.time(), 4.0);
    // Playback may have moved on since play(), so the position is only bounded, with five seconds
    // to spare for a slow machine.
    EXPECT_LT(source.time(), 9.0);

    source.stop();
    source.play();
    // The set time is used up by one play. Had it been kept, the position would be 4.0 or more.
    EXPECT_LT(source.time(), 4.0) << "the next play starts at the beginning again";
}

TEST_F(AudioSourceTest, ANewClipStopsTheSource) {
    AudioSource source;
    source.setClip(clip);
    source.play();
    // Equal samples in a new object, so the final check tells the two clips apart by pointer.
    auto other = longClip();
    source.setClip(other);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip(), other);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
    AudioSource source;
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreKeptInRange) {
    AudioSource source;
    source.setVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.setVolume(-0.5f);
    EXPECT_EQ(source.volume(), 0.0f);
    source.setPitch(0.0f);
    // Zero is raised to the lowest pitch, since a clip at pitch 0 would never move forward.
    EXPECT_EQ(source.pitch(), AudioSource::kMinPitch);
    source.setPitch(1.65f);
    EXPECT_EQ(source.pitch(), 1.65f);
    source.setTime(-3.0);
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, MoreSourcesThanInitialChannelsAllPlay) {
    std::deque<AudioSource> sources(100);
    for (auto& source : sources) {
        source.setClip(clip);
        source.play();
    }
    // Checked only after all 100 have started, so a source that took an earlier one's channel
    // would be noticed.
    for (const auto& source : sources) EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayingStoppingAndFadingAllocateNothing) {
    AudioSource source;
    source.setClip(clip);
    // One round before counting begins, so that any setup done on first use is left out.
    source.play();
    source.stop();

    test::AllocationCounter counter;
    for (int i = 0; i < 50; ++i) {
        source.setTime(0.0);
        // Over the 50 rounds the volume falls from 1.0 to 0.02 and the pitch below rises from 0.9
        // to 1.39, so every round really changes the settings.
        source.setVolume(1.0f - static_cast<float>(i) / 50.0f);
        source.setPitch(0.9f + static_cast<float>(i) / 100.0f);
        source.setLoop(i % 2 == 0);
        source.play();
        source.pause();
        source.unpause();
        (void)source.isPlaying();
        source.stop();
    }
    EXPECT_EQ(counter.count(), 0u);
}

TEST_F(AudioSourceTest, SourcesPlayAgainAfterTheDeviceIsReopened) {
    AudioSource source;
    source.setClip(clip);
    source.setLoop(true);
    source.play();
    AudioDevice::close();
    // The device went away under a playing source, so stop() and play() both have to cope with a
    // voice that has nowhere to sound.
    source.stop();
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "no device, no sound";

    ASSERT_TRUE(AudioDevice::open());
    // The source keeps its clip and loop setting through the reopening and needs only a new
    // play().
    source.play();
    EXPECT_TRUE(source.isPlaying());
}

// Watches the mixer's final output, buffer by buffer, as the device plays it.
class MixerOutput {
public:
    MixerOutput() { Mix_SetPostMix(&MixerOutput::capture, this); }
    // Unhooks the callback, which would otherwise go on writing to a destroyed object.
    // Mix_SetPostMix takes the audio lock, so no call is still running when it returns.
    ~MixerOutput() { Mix_SetPostMix(nullptr, nullptr); }

    // Waits, up to a generous bound, for a buffer whose every sample is `value`.
    bool waitForBufferOf(std::int16_t value) {
        std::unique_lock lock(mutex_);
        // The condition is tested before waiting, so a buffer that already matches returns at
        // once. After ten seconds without a match the result is false.
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return lastUniform_ && *lastUniform_ == value; });
    }

private:
    // Called on the audio thread; self is the object registered in the constructor.
    static void SDLCALL capture(void* self, Uint8* stream, int bytes) {
        auto* output = static_cast<MixerOutput*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        const int count = bytes / static_cast<int>(sizeof(std::int16_t));
        // The first sample is the candidate, dropped at the first one that differs. A buffer of
        // 4000s yields 4000, but one where the volume changes partway yields nothing and matches
        // no value.
        std::optional<std::int16_t> uniform = samples[0];
        for (int i = 1; i < count && uniform; ++i) {
            if (samples[i] != *uniform) uniform.reset();
        }
        {
            // The lock ends before the notify, so the woken test can take the mutex straight away.
            std::lock_guard lock(output->mutex_);
            output->lastUniform_ = uniform;
        }
        output->changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::int16_t> lastUniform_;
};

TEST_F(AudioSourceTest, TheMixerPlaysTheClipAtTheSourcesVolumeAndSilenceAfterStop) {
    // A constant level gives uniform buffers wherever playback stands in the loop: 8000 at volume
    // 0.5 mixes to 4000, and at 0.25 to 2000.
    auto level = std::make_shared<AudioClip>("level", std::vector<std::int16_t>(AudioClip::kSampleRate, 8000));
    MixerOutput output;
    AudioSource source;
    source.setClip(level);
    source.setLoop(true);
    source.setVolume(0.5f);
    source.play();
    EXPECT_TRUE(output.waitForBufferOf(4000));

    source.setVolume(0.25f);
    EXPECT_TRUE(output.waitForBufferOf(2000));

    source.stop();
    EXPECT_TRUE(output.waitForBufferOf(0));
}

}  // namespace
}  // namespace rt

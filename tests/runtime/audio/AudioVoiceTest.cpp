/*
 * Renders AudioVoice straight into a buffer, with no device or thread, so exact samples can be
 * compared. The ramp clip gives each frame its own value, and the output therefore reads as a list
 * of the frames played. Rendering also moves the position and ends a one-shot, which is why
 * several tests check the state afterwards or render twice.
 */
#include "runtime/audio/AudioVoice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

using ::testing::ElementsAreArray;
using ::testing::Each;
using State = AudioVoice::State;

// A clip whose frame i holds the value 1000·(i+1) on both channels.
std::shared_ptr<const AudioClip> rampClip(int frames) {
    std::vector<std::int16_t> mono;
    // Holds for up to 32 frames; the 33rd would need 33000, which does not fit in 16 bits.
    for (int i = 0; i < frames; ++i) mono.push_back(static_cast<std::int16_t>(1000 * (i + 1)));
    return std::make_shared<AudioClip>("ramp", mono);
}

// Renders into a buffer full of noise, as the mixer hands over, and returns the
// left channel.
std::vector<int> renderLeft(AudioVoice& voice, int frames) {
    // A frame that render() left alone would come back as 12345, so silence has to be written and
    // not assumed.
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 12345);
    voice.render(out.data(), frames);
    std::vector<int> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "mono clips play the same on both sides";
        left.push_back(out[2 * i]);
    }
    return left;
}

TEST(AudioVoiceTest, AOneShotPlaysTheClipThenSilenceAndStops) {
    AudioVoice voice;
    voice.setClip(rampClip(4));
    voice.start(0);
    // The clip runs out inside this call: four frames of it, then two of silence. The voice stops
    // and rewinds without being told to.
    EXPECT_THAT(renderLeft(voice, 6), ElementsAreArray({1000, 2000, 3000, 4000, 0, 0}));
    EXPECT_EQ(voice.state(), State::Stopped);
    EXPECT_EQ(voice.position(), 0.0);
    EXPECT_THAT(renderLeft(voice, 3), Each(0));
}

TEST(AudioVoiceTest, ALoopWrapsAcrossBuffers) {
    AudioVoice voice;
    voice.setClip(rampClip(3));
    voice.setLoop(true);
    voice.start(1);
    // From frame 1 the order is 1, 2, 0, 1. The next buffer then goes on at frame 2, with 3000.
    EXPECT_THAT(renderLeft(voice, 4), ElementsAreArray({2000, 3000, 1000, 2000}));
    EXPECT_THAT(renderLeft(voice, 3), ElementsAreArray({3000, 1000, 2000}));
    EXPECT_EQ(voice.state(), State::Playing);
}

TEST(AudioVoiceTest, PitchResamplesAndChangesTheLength) {
    AudioVoice fast;
    fast.setClip(rampClip(4));
    fast.setPitch(2.0f);
    fast.start(0);
    // Steps of two read frames 0 and 2; the next position, 4, is past the end.
    EXPECT_THAT(renderLeft(fast, 3), ElementsAreArray({1000, 3000, 0}));

    AudioVoice slow;
    slow.setClip(rampClip(3));
    slow.setPitch(0.5f);
    slow.start(0);
    // Half steps average their neighbours, so position 0.5 gives (1000 + 2000) / 2 = 1500. At 2.5
    // there is no next frame and the last one is held; position 3 is the end.
    EXPECT_THAT(renderLeft(slow, 7), ElementsAreArray({1000, 1500, 2000, 2500, 3000, 3000, 0}));
}

TEST(AudioVoiceTest, GainScalesEverySample) {
    AudioVoice voice;
    voice.setClip(rampClip(2));
    voice.setGain(0.25f);
    voice.start(0);
    EXPECT_THAT(renderLeft(voice, 2), ElementsAreArray({250, 500}));
    voice.setGain(0.0f);
    // Started again so that the zeros come from the gain and not from a clip that has run out.
    voice.start(0);
    EXPECT_THAT(renderLeft(voice, 2), Each(0));
}

TEST(AudioVoiceTest, PauseKeepsThePositionAndResumeContinues) {
    AudioVoice voice;
    voice.setClip(rampClip(4));
    voice.start(0);
    // Called only to move the position on by two frames.
    renderLeft(voice, 2);
    voice.pause();
    EXPECT_EQ(voice.state(), State::Paused);
    EXPECT_THAT(renderLeft(voice, 2), Each(0));
    // The silent buffer written while paused did not advance it.
    EXPECT_EQ(voice.position(), 2.0);
    voice.resume();
    EXPECT_THAT(renderLeft(voice, 2), ElementsAreArray({3000, 4000}));
}

TEST(AudioVoiceTest, StoppedOrClipLessVoicesWriteSilence) {
    AudioVoice noClip;
    noClip.start(0);
    EXPECT_THAT(renderLeft(noClip, 4), Each(0));
    // Without a clip, start() does not leave the voice playing.
    EXPECT_EQ(noClip.state(), State::Stopped);

    AudioVoice stopped;
    stopped.setClip(rampClip(4));
    stopped.start(0);
    stopped.stop();
    EXPECT_THAT(renderLeft(stopped, 4), Each(0));
}

TEST(AudioVoiceTest, ANewClipStopsAndHandsBackTheOldOne) {
    AudioVoice voice;
    auto first = rampClip(4);
    voice.setClip(first);
    voice.start(1);
    // The old clip is returned, so the caller decides when that reference is let go.
    EXPECT_EQ(voice.setClip(rampClip(2)), first);
    EXPECT_EQ(voice.state(), State::Stopped);
    voice.start(0);
    // The third frame is silent because the length now comes from the new two-frame clip.
    EXPECT_THAT(renderLeft(voice, 3), ElementsAreArray({1000, 2000, 0}));
}

}  // namespace
}  // namespace rt

/*
 * Checks how AudioClip turns mono 16-bit samples into stereo frames at the mixer's rate, and what
 * length it reports for them.
 */
#include "runtime/audio/AudioClip.h"

#include "runtime/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rt {
namespace {

TEST(AudioClipTest, MonoAtTheMixerRateBecomesStereoUnchanged) {
    // Holds both ends of the 16-bit range, where any scaling or clipping would show.
    std::vector<std::int16_t> mono = {0, 100, -100, 32767, -32768};
    AudioClip clip("click", mono);
    ASSERT_EQ(clip.frames(), mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Frames are interleaved: frame i has its left sample at 2i and its right one at 2i + 1.
        EXPECT_EQ(clip.samples()[2 * i], mono[i]);
        EXPECT_EQ(clip.samples()[2 * i + 1], mono[i]);
    }
    EXPECT_EQ(clip.name(), "click");
}

TEST(AudioClipTest, OtherRatesAreResampledToTheMixerRate) {
    std::vector<std::int16_t> mono(22050);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.05));
    }
    AudioClip clip("tone", mono, 22050);
    EXPECT_NEAR(clip.lengthSeconds(), 1.0, 0.01);
    // One second at 22050 Hz becomes 44100 frames. The tolerance of 441 is one percent, which
    // leaves room for a resampler's edges.
    EXPECT_NEAR(static_cast<double>(clip.frames()), 44100.0, 441.0);
}

TEST(AudioClipTest, LengthIsFramesAtTheMixerRate) {
    AudioClip clip("beat", std::vector<std::int16_t>(11025));
    // 11025 / 44100 is exactly a quarter.
    EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 0.25);
    EXPECT_EQ(AudioClip("empty", {}).frames(), 0u);
}

TEST(AudioClipTest, AnImpossibleRateGivesAnEmptyClipAndALogLine) {
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    AudioClip clip("bad", std::vector<std::int16_t>(100), 0);
    // The sink is put back before any assertion can leave the test, because it writes to the local
    // lines.
    Log::setSink(std::move(previous));
    EXPECT_EQ(clip.frames(), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("AudioClip bad"));
}

}  // namespace
}  // namespace rt

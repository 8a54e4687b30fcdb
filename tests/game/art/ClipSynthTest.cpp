/*
 * Builds short clips from tones, noise, echoes and mixes, lets finish() scale them to a given
 * peak, and measures the samples that come out. Pitch is read from zero crossings and loudness
 * from peak and RMS over sample ranges. Sample positions assume 44100 samples per second, so 4410
 * is a tenth of a second.
 */
#include "game/art/ClipSynth.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ArtMeasures.h"

namespace game {
namespace {

// A sine changes sign twice per period, so the count is about twice the pitch times the seconds
// measured. Zero counts as positive, and a range reaching past the clip stops at its end.
int zeroCrossings(const Sound& s, size_t first, size_t count) {
    int n = 0;
    for (size_t i = first + 1; i < first + count && i < s.samples.size(); ++i)
        n += (s.samples[i - 1] < 0) != (s.samples[i] < 0);
    return n;
}

TEST(ClipSynthTest, ToneHasItsPitch) {
    ClipSynth synth(1);
    synth.tone({0, 1, 441, 1, 0.01f, 0.01f}, {{1, 1}});
    Sound s = synth.finish(0.5f);
    ASSERT_EQ(s.samples.size(), 44100u);
    EXPECT_NEAR(zeroCrossings(s, 0, 44100), 2 * 441, 3);
}

TEST(ClipSynthTest, GlideEndsAtItsTargetPitch) {
    ClipSynth synth(1);
    synth.tone({0, 1, 200, 1, 0.01f, 0.01f, 800}, {{1, 1}});
    Sound s = synth.finish(0.5f);
    // Over the first and last tenth the pitch is within a few per cent of 200 and 800 Hz.
    EXPECT_NEAR(zeroCrossings(s, 0, 4410) / 0.1 / 2, 200 * 1.07, 200 * 0.08);
    // Dividing by 0.1 s and by 2 turns crossings into Hz. The factor 0.93 fits a glide by equal
    // ratios: in the middle of the last tenth it stands at 800 / 4^0.05, about 746 Hz.
    EXPECT_NEAR(zeroCrossings(s, 44100 - 4410, 4410) / 0.1 / 2, 800 * 0.93, 800 * 0.08);
}

TEST(ClipSynthTest, FinishScalesTheLoudestSampleAndSilencesTheEnds) {
    ClipSynth synth(0.2f);
    synth.tone({0, 0.2f, 300, 5, 0, 0}, {{1, 1}});  // no envelope of its own
    Sound s = synth.finish(0.6f);
    EXPECT_NEAR(test::peakOf(s), 0.6 * 32767, 2);
    EXPECT_EQ(s.samples.front(), 0);
    EXPECT_EQ(s.samples.back(), 0);
    // At 300 Hz a period is 147 samples, so two samples 40 apart are about a quarter period from
    // each other and cannot both be near zero.
    EXPECT_GT(std::abs(s.samples[s.samples.size() / 2 + 20]) + std::abs(s.samples[s.samples.size() / 2 + 60]), 1000);
}

TEST(ClipSynthTest, LoopingClipCarriesALateNoteRoundToTheStart) {
    auto lateNote = [](ClipSynth::Ends ends) {
        ClipSynth synth(1, ends);
        // The note runs from 0.9 s to 1.2 s in a clip of 1 s, so 0.2 s of it has to wrap to the
        // start or be cut.
        synth.tone({0.9f, 0.3f, 300, 1, 0.01f, 0.05f}, {{1, 1}});
        return synth.finish(0.5f);
    };
    Sound loop = lateNote(ClipSynth::Ends::Loop);
    Sound once = lateNote(ClipSynth::Ends::Silent);
    ASSERT_EQ(loop.samples.size(), once.samples.size());
    EXPECT_GT(test::rmsOf(loop, 0, 4410), 0.3 * test::rmsOf(loop, 40000, 4000));
    EXPECT_EQ(test::rmsOf(once, 0, 4410), 0);
    // Across the seam the wave goes on as if the clip were one piece.
    EXPECT_LT(std::abs(loop.samples.back() - loop.samples.front()), 900);
}

TEST(ClipSynthTest, EchoRepeatsSofterAfterTheDelay) {
    ClipSynth synth(1);
    synth.tone({0, 0.05f, 1000, 1, 0.002f, 0.002f}, {{1, 1}});
    synth.echo(0.3f, 0.5f, 2);
    Sound s = synth.finish(0.8f);
    // A delay of 0.3 s is 13230 samples, which puts the repeats at 13230 and 26460 with half and a
    // quarter of the first level.
    double first = test::rmsOf(s, 0, 2205), second = test::rmsOf(s, 13230, 2205), third = test::rmsOf(s, 26460, 2205);
    EXPECT_NEAR(second / first, 0.5, 0.05);
    EXPECT_NEAR(third / first, 0.25, 0.05);
    EXPECT_EQ(test::rmsOf(s, 4410, 8000), 0);
}

TEST(ClipSynthTest, NoiseIsSeededAndMixesIn) {
    auto burst = [](uint32_t seed) {
        ClipSynth synth(0.1f);
        synth.noise({0, 0.1f, 2000, 1, 0.005f, 0.005f}, 1, 0, seed);
        return synth.finish(0.5f).samples;
    };
    EXPECT_EQ(burst(7), burst(7));
    EXPECT_NE(burst(7), burst(8));
    ClipSynth a(0.1f), b(0.1f);
    a.tone({0, 0.1f, 500, 1}, {{1, 1}});
    b.tone({0, 0.1f, 500, 1}, {{1, 1}});
    a.mix(b, 1);
    EXPECT_EQ(a.finish(0.5f).samples, b.finish(0.5f).samples);  // twice as loud before scaling, same shape
}

}  // namespace
}  // namespace game

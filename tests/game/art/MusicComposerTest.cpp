/*
 * Checks the two music tracks for length, loudness and a clean loop, then compares them with each
 * other. The loop tests run once per track through a pointer to the catalogue's getter. They treat
 * the last and the first sample as neighbours, because that is how a looping player hears them.
 */
#include "game/art/MusicComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ArtMeasures.h"
#include "game/art/ArtCatalogue.h"

namespace game {
namespace {

struct Track {
    const char* name;
    // The getter is called inside the test, so listing the cases does not itself ask the catalogue
    // for a track.
    const Sound& (ArtCatalogue::*get)();
};

class MusicTrackTest : public testing::TestWithParam<Track> {
protected:
    const Sound& track() { return (ArtCatalogue::shared().*GetParam().get)(); }
};

TEST_P(MusicTrackTest, IsAShortAudibleUnclippedLoop) {
    const Sound& s = track();
    EXPECT_EQ(s.sampleRate, 44100);
    EXPECT_GT(s.seconds(), 15);
    EXPECT_LT(s.seconds(), 40);
    EXPECT_GT(test::rmsOf(s), 0.03 * 32767);
    EXPECT_LT(test::peakOf(s), 0.9 * 32767);
}

TEST_P(MusicTrackTest, LoopsWithoutAStepOrAGapAtTheSeam) {
    const Sound& s = track();
    const auto& v = s.samples;
    // The jump from the last sample to the first is no bigger than the wave's own steps.
    std::vector<int> steps;
    for (size_t i = 1; i < v.size(); ++i) steps.push_back(std::abs(v[i] - v[i - 1]));
    // Only the element at this index has to be in its sorted place, so a full sort is not needed.
    // It is the 99.9th percentile: of a million steps about a thousand may be larger, which keeps
    // a few sharp attacks from setting the limit.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    int largeStep = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(v.back() - v.front()), std::max(largeStep, 8));
    // And the music does not fade out and in around the seam.
    double whole = test::rmsOf(s);
    EXPECT_GT(test::rmsOf(s, 0, 4410), 0.25 * whole);
    EXPECT_GT(test::rmsOf(s, v.size() - 4410, 4410), 0.25 * whole);
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTrackTest,
                         testing::Values(Track{"Title", &ArtCatalogue::titleMusic}, Track{"Game", &ArtCatalogue::gameMusic}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicComposerTest, TheGameThemeIsQuieterThanTheTitleTheme) {
    ArtCatalogue& art = ArtCatalogue::shared();
    EXPECT_LT(test::rmsOf(art.gameMusic()), 0.85 * test::rmsOf(art.titleMusic()));
}

TEST(MusicComposerTest, TracksComeOutTheSameEveryTime) {
    // Composes the theme directly and compares it with the catalogue's sample by sample, so any
    // unseeded randomness would fail here.
    EXPECT_EQ(MusicComposer::gameTheme().samples, ArtCatalogue::shared().gameMusic().samples);
}

}  // namespace
}  // namespace game

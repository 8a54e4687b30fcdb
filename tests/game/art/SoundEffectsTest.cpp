/*
 * Gathers the sound clips of each pieces set and of the interface into one named list and holds
 * them all to the same limits on length, loudness and quiet ends. A last test builds one set twice
 * from a single palette, to show that the result is repeatable and that its clips differ from each
 * other.
 */
#include "game/art/SoundEffects.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ArtMeasures.h"
#include "game/art/ArtCatalogue.h"

namespace game {
namespace {

struct NamedClip {
    std::string name;
    // Points into the shared catalogue and does not own the clip.
    const Sound* sound;
};

std::vector<NamedClip> everyClip() {
    ArtCatalogue& art = ArtCatalogue::shared();
    std::vector<NamedClip> clips;
    for (const std::string& set : ArtCatalogue::piecesSetNames()) {
        const PieceSounds& s = art.piecesSet(set)->sounds;
        // The first entry names std::pair and the braced ones after it take the same type, so
        // every entry must be a name and a pointer to a const Sound.
        for (auto [name, sound] : {std::pair{"moveSound", &s.moveSound}, {"checkSound", &s.checkSound},
                                   {"winSound", &s.winSound}, {"loseSound", &s.loseSound},
                                   {"pickPieceSound", &s.pickPieceSound}, {"dropPieceSound", &s.dropPieceSound},
                                   {"computerDoneMovingSound", &s.computerDoneMovingSound},
                                   {"computerDoneThinkingSound", &s.computerDoneThinkingSound},
                                   {"attackSound", &s.attackSound}})
            clips.push_back({set + "_" + name, sound});
    }
    const UiSounds& ui = art.interfaceSounds();
    // Interface clips do not belong to a set, so their names carry no prefix.
    for (auto [name, sound] : {std::pair{"buttonClickSound", &ui.buttonClickSound}, {"popupOpenSound", &ui.popupOpenSound},
                               {"menuSlidingSound", &ui.menuSlidingSound}, {"winGameSound", &ui.winGameSound},
                               {"kingCapturedSound", &ui.kingCapturedSound}})
        clips.push_back({name, sound});
    return clips;
}

TEST(SoundEffectsTest, EveryClipIsShortAudibleAndUnclipped) {
    for (const NamedClip& clip : everyClip()) {
        SCOPED_TRACE(clip.name);
        const Sound& s = *clip.sound;
        EXPECT_EQ(s.sampleRate, 44100);
        EXPECT_GT(s.seconds(), 0.03f);
        EXPECT_LT(s.seconds(), 1.0f);
        int peak = test::peakOf(s);
        // Full scale is 32767, so the peak has to lie between about 6553 and 29490.
        EXPECT_GT(peak, 0.2 * 32767);
        EXPECT_LT(peak, 0.9 * 32767);  // headroom: overlapping sounds in the mixer stay clean
        EXPECT_GT(test::rmsOf(s), 0.02 * 32767);
    }
}

TEST(SoundEffectsTest, EveryClipStartsAndEndsAtSilenceWithoutAClick) {
    for (const NamedClip& clip : everyClip()) {
        SCOPED_TRACE(clip.name);
        const Sound& s = *clip.sound;
        // Must stay ahead of the reads below: front() and back() need a sample, and the edge loop
        // reads 44 from either end.
        ASSERT_GT(s.samples.size(), 200u);
        EXPECT_LE(std::abs(s.samples.front()), 16);
        EXPECT_LE(std::abs(s.samples.back()), 16);
        // The first and last millisecond only ramp: nothing there jumps near the clip's peak.
        int peak = test::peakOf(s), edge = 0;
        // 44 samples are about one millisecond at 44100 per second. Each round takes one sample
        // from the start and its counterpart counted back from the end.
        for (size_t i = 0; i < 44; ++i)
            edge = std::max({edge, std::abs(s.samples[i]), std::abs(s.samples[s.samples.size() - 1 - i])});
        EXPECT_LT(edge, peak / 2);
    }
}

TEST(SoundEffectsTest, TheSameTimbreGivesTheSameClips) {
    SoundPalette palette{600, {{1, 1, 30}}, 2000, 0.5f, {{1, 1, 2}}};
    PieceSounds a = SoundEffects::forPieces(palette), b = SoundEffects::forPieces(palette);
    EXPECT_EQ(a.moveSound.samples, b.moveSound.samples);
    EXPECT_EQ(a.attackSound.samples, b.attackSound.samples);
    // The nine clips are nine different sounds.
    const Sound* all[] = {&a.moveSound, &a.checkSound, &a.winSound, &a.loseSound, &a.pickPieceSound,
                          &a.dropPieceSound, &a.computerDoneMovingSound, &a.computerDoneThinkingSound, &a.attackSound};
    // Starting j at i + 1 compares each pair once and keeps a clip from being compared with
    // itself.
    for (size_t i = 0; i < 9; ++i)
        for (size_t j = i + 1; j < 9; ++j) EXPECT_NE(all[i]->samples, all[j]->samples) << i << " " << j;
}

}  // namespace
}  // namespace game

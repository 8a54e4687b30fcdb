/*
 * Composes each clip from a few tones and bursts of noise. Every clip has its own ClipSynth,
 * created with the clip's length, then given its notes, then finished with a peak value, in that
 * order. Piece sounds take their timbre from the palette, while interface sounds are fixed. Each
 * noise has its own constant seed.
 */
#include "game/art/SoundEffects.h"

#include <cmath>

namespace game {

namespace {

using Note = ClipSynth::Note;

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float pitch(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// One factor scales the knock, the click and the body together, so a single palette gives both the
// heavy drop at 0.82 and the light pick-up at 1.6. A body of 0 leaves out the low tone, which
// otherwise starts from 150 Hz times the factor, 123 Hz for the drop.
Sound knock(const SoundPalette& p, float pitchFactor, float length, float body, float peak, uint32_t seed) {
    ClipSynth s(length);
    s.tone({0, length, p.knockHz * pitchFactor, 1, 0.0015f, 0.04f, p.knockHz * pitchFactor * 0.92f}, p.knock);
    s.noise({0, 0.025f, p.clickHz * pitchFactor, p.clickLevel, 0.001f, 0.015f}, 1.2f, 120, seed);
    if (body > 0) s.tone({0, length, 150 * pitchFactor, body, 0.002f, 0.05f, 110 * pitchFactor}, {{1, 1, 28}});
    return s.finish(peak);
}

Sound chimes(const SoundPalette& p, std::initializer_list<int> notes, float spacing, float length, float peak) {
    ClipSynth s(length);
    float start = 0;
    for (int midi : notes) {
        // Each note lasts to the end of the clip, so the notes overlap. The win notes start at 0,
        // 0.11, 0.22 and 0.33 s of 0.95 s; a longer list or spacing must still leave the last
        // start below the length.
        s.tone({start, length - start, pitch(midi), 1, 0.006f, 0.12f}, p.bell);
        start += spacing;
    }
    return s.finish(peak);
}

Sound alert(const SoundPalette& p) {
    ClipSynth s(0.42f);
    // A copy, because the palette also serves the chimes, which must not gain the extra partial.
    std::vector<ClipSynth::Partial> tone = p.bell;
    tone.push_back({3, 0.18f, 6});  // a touch of edge so the alert cuts through
    s.tone({0, 0.16f, pitch(81), 1, 0.005f, 0.05f}, tone);
    // A fourth below the first tone's 880 Hz, at about 659 Hz. It starts 0.02 s after that one
    // ends and fills the clip: 0.18 + 0.24 = 0.42.
    s.tone({0.18f, 0.24f, pitch(76), 1, 0.005f, 0.12f}, tone);
    return s.finish(0.6f);
}

Sound thud(const SoundPalette& p) {
    ClipSynth s(0.4f);
    s.tone({0, 0.4f, 120, 1, 0.003f, 0.15f, 48}, {{1, 1, 9}, {2, 0.3f, 18}});
    s.noise({0, 0.12f, 380, 0.9f, 0.002f, 0.06f}, 0.8f, 30, 11);
    // The contact click, at half its usual level, is the one part of the thud that follows the
    // palette.
    s.noise({0, 0.03f, p.clickHz, p.clickLevel * 0.5f, 0.001f, 0.015f}, 1.5f, 90, 12);
    return s.finish(0.75f);
}

}  // namespace

PieceSounds SoundEffects::forPieces(const SoundPalette& p) {
    PieceSounds out;
    out.moveSound = knock(p, 1, 0.2f, 0, 0.55f, 1);
    out.dropPieceSound = knock(p, 0.82f, 0.26f, 0.5f, 0.65f, 2);
    out.pickPieceSound = knock(p, 1.6f, 0.08f, 0, 0.35f, 3);
    out.checkSound = alert(p);
    out.winSound = chimes(p, {72, 76, 79, 84}, 0.11f, 0.95f, 0.6f);   // C E G C, rising
    out.loseSound = chimes(p, {69, 65, 62, 57}, 0.17f, 0.95f, 0.55f);  // A F D A, falling in D minor
    out.computerDoneMovingSound = chimes(p, {79, 84}, 0.09f, 0.55f, 0.4f);
    // With a single note the spacing has no effect.
    out.computerDoneThinkingSound = chimes(p, {88}, 0, 0.7f, 0.35f);
    out.attackSound = thud(p);
    return out;
}

UiSounds SoundEffects::forInterface() {
    UiSounds out;
    {
        ClipSynth s(0.05f);
        s.tone({0, 0.05f, 1800, 1, 0.001f, 0.02f}, {{1, 1, 90}, {2.4f, 0.3f, 140}});
        s.noise({0, 0.012f, 4000, 0.5f, 0.0005f, 0.008f}, 1.5f, 200, 21);
        out.buttonClickSound = s.finish(0.4f);
    }
    {
        ClipSynth s(0.28f);
        s.tone({0, 0.28f, pitch(72), 1, 0.01f, 0.12f, pitch(79)}, {{1, 1, 6}, {2, 0.2f, 10}});
        out.popupOpenSound = s.finish(0.4f);
    }
    {
        ClipSynth s(0.35f);
        s.noise({0, 0.35f, 900, 1, 0.12f, 0.2f}, 0.7f, 3, 22);
        s.noise({0.05f, 0.3f, 2400, 0.6f, 0.1f, 0.15f}, 1.0f, 4, 23);
        out.menuSlidingSound = s.finish(0.35f);
    }
    {
        ClipSynth s(0.98f);
        const std::vector<ClipSynth::Partial> brass{{1, 1, 2}, {2, 0.5f, 3}, {3, 0.3f, 4}, {4, 0.15f, 5}};
        s.tone({0, 0.14f, pitch(67), 0.8f, 0.01f, 0.04f}, brass);
        s.tone({0.15f, 0.14f, pitch(72), 0.8f, 0.01f, 0.04f}, brass);
        // Two rising notes, G4 and C5, lead into the chord E5, G5, C6. Its three tones start
        // together at 0.3 s and last to the clip's end, 0.3 + 0.68 = 0.98, so a change of length
        // must be made in both places.
        s.tone({0.3f, 0.68f, pitch(76), 1, 0.01f, 0.3f}, brass);
        s.tone({0.3f, 0.68f, pitch(79), 0.7f, 0.01f, 0.3f}, brass);
        s.tone({0.3f, 0.68f, pitch(84), 0.5f, 0.01f, 0.3f}, brass);
        out.winGameSound = s.finish(0.6f);
    }
    {
        ClipSynth s(0.95f);
        s.tone({0, 0.95f, 98, 1, 0.004f, 0.3f},
               {{1, 1, 3}, {2.01f, 0.6f, 4}, {2.76f, 0.4f, 5}, {5.4f, 0.2f, 8}, {8.9f, 0.08f, 12}});
        s.noise({0, 0.05f, 600, 0.4f, 0.001f, 0.03f}, 1, 40, 24);
        out.kingCapturedSound = s.finish(0.65f);
    }
    return out;
}

}  // namespace game

/*
 * Holds two looping tracks as tables of notes and renders both through one function. Each theme
 * fills an Arrangement with chords, a melody, levels and a bell timbre. The renderer turns beats
 * into seconds, plays pads, bass with arpeggio, and melody into separate buffers in parallel, then
 * mixes them and scales the sum once. The buffers are equally long, because mixing pairs samples
 * by position.
 */
#include "game/art/MusicComposer.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "game/art/ClipSynth.h"
#include "game/art/Parallel.h"

namespace game {

namespace {

using Note = ClipSynth::Note;
using Partial = ClipSynth::Partial;

// Note 69 is 440 Hz and 12 steps double the frequency, so note 60 is about 261.6 Hz.
float pitch(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

struct Chord {
    int bass;
    std::array<int, 4> pad;
};

struct Melody {
    float beat;    // from the start of the track
    float beats;   // how long it rings
    int midi;
};

// Levels are relative to each other, since the finished mix is rescaled to peak. An arpeggioLevel
// of 0 leaves the arpeggio out.
struct Arrangement {
    float beatsPerMinute;
    std::vector<Chord> bars;  // four beats each
    std::vector<Melody> melody;
    float padLevel, bassLevel, melodyLevel, arpeggioLevel;
    float peak;  // loudest sample, share of full scale
    std::vector<Partial> bell;
};

// Whole-number ratios without decay let ClipSynth play the pad from one prepared waveform, which
// suits the part with the longest notes.
const std::vector<Partial> kPad{{1, 1}, {2, 0.2f}, {3, 0.06f}};
// Higher partials fade faster here and in kPluck, so a note starts bright and grows mellow as it
// rings.
const std::vector<Partial> kBass{{1, 1, 1.2f}, {2, 0.35f, 2.5f}};
const std::vector<Partial> kPluck{{1, 1, 3.5f}, {2, 0.3f, 6}, {3, 0.1f, 9}};

// Everything is written into a looping buffer, so the last chord's release
// rings on into the first bar exactly as it would on a repeat.
Sound render(const Arrangement& a) {
    // At 80 beats a minute a beat is 0.75 s and a bar 3 s, so 8 bars make 24 s.
    float beat = 60 / a.beatsPerMinute, bar = 4 * beat;
    float length = bar * static_cast<float>(a.bars.size());
    auto pads = [&](size_t firstBar) {
        // Plays every second bar, so pads(0) and pads(1) share the work between two tasks.
        // firstBar is captured by value because it is gone once the outer lambda returns.
        return [&, firstBar](ClipSynth& s) {
            for (size_t i = firstBar; i < a.bars.size(); i += 2)
                for (int midi : a.bars[i].pad)
                    // Two voices a few cents apart give the pad its slow shimmer.
                    for (float detune : {0.9985f, 1.0015f})
                        s.tone({bar * static_cast<float>(i), bar + 1.2f, pitch(midi) * detune, a.padLevel, 0.9f, 1.4f},
                               kPad);
        };
    };
    auto bassAndArpeggio = [&](ClipSynth& s) {
        // Climbs the chord and swings back in eight half-beat steps, an octave above the pad. The
        // title's first bar gives notes 72, 76, 79, 83, 79, 76, 79, 83.
        static constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (size_t i = 0; i < a.bars.size(); ++i) {
            const Chord& c = a.bars[i];
            float start = bar * static_cast<float>(i);
            // Bass notes fall on beats 0 and 2. Each lasts 0.3 s past its two beats with a 0.4 s
            // release, so it starts to fade 0.1 s before the next one enters.
            for (float at : {0.0f, 2.0f})
                s.tone({start + at * beat, 2 * beat + 0.3f, pitch(c.bass), a.bassLevel, 0.02f, 0.4f}, kBass);
            if (a.arpeggioLevel > 0)
                for (int e = 0; e < 8; ++e)
                    s.tone({start + e * beat / 2, beat * 1.2f, pitch(c.pad[kOrder[e]] + 12), a.arpeggioLevel, 0.01f,
                            0.3f},
                           kPluck);
        }
    };
    auto melody = [&](ClipSynth& s) {
        for (const Melody& m : a.melody)
            s.tone({m.beat * beat, m.beats * beat + 0.8f, pitch(m.midi), a.melodyLevel, 0.012f, 0.6f}, a.bell);
        // Has to come after all melody notes. The melody has its own buffer, so pads and bass get
        // no echo; at 80 beats a minute the delay is 0.5625 s.
        s.echo(beat * 0.75f, 0.35f, 3);
    };
    // Four independent parts, each into its own looping buffer, mixed at the end.
    const std::vector<std::function<void(ClipSynth&)>> parts{pads(0), pads(1), bassAndArpeggio, melody};
    // Every part gets its own samples, scratch space and table cache, so parallel tasks do not
    // write to the same clip.
    std::vector<ClipSynth> buffers(parts.size(), ClipSynth(length, ClipSynth::Ends::Loop));
    forEachInParallel(parts.size(), [&](size_t i) { parts[i](buffers[i]); });
    for (size_t i = 1; i < buffers.size(); ++i) buffers[0].mix(buffers[i], 1);
    return buffers[0].finish(a.peak);
}

}  // namespace

Sound MusicComposer::titleTheme() {
    Arrangement a;
    a.beatsPerMinute = 80;
    a.bars = {{48, {60, 64, 67, 71}}, {45, {60, 64, 67, 69}}, {41, {60, 64, 65, 69}}, {43, {59, 62, 64, 67}},
              {48, {60, 64, 67, 71}}, {40, {59, 62, 64, 67}}, {41, {60, 64, 65, 69}}, {43, {60, 62, 67, 71}}};
    // Start beat, length in beats and MIDI note. Starts count from the beginning of the track, so
    // the second bar opens at beat 4.
    const float m[][3] = {
        {0, 1, 76},  {1, 0.5f, 79}, {1.5f, 0.5f, 76}, {2, 2, 72},                    // C maj7
        {4, 1, 76},  {5, 1, 72},    {6, 1.5f, 69},    {7.5f, 0.5f, 72},              // A m7
        {8, 1.5f, 77}, {9.5f, 0.5f, 76}, {10, 1, 72}, {11, 1, 69},                   // F maj7
        {12, 2, 71}, {14, 1, 74},   {15, 1, 76},                                     // G6
        {16, 1, 79}, {17, 0.5f, 81}, {17.5f, 0.5f, 79}, {18, 2, 76},                 // C maj7
        {20, 1, 74}, {21, 1, 76},   {22, 2, 71},                                     // E m7
        {24, 1, 72}, {25, 1, 69},   {26, 1, 72},      {27, 1, 77},                   // F maj7
        {28, 2, 74}, {30, 2, 71},                                                    // G
    };
    for (const auto& n : m) a.melody.push_back({n[0], n[1], static_cast<int>(n[2])});
    a.padLevel = 0.09f;
    a.bassLevel = 0.35f;
    a.melodyLevel = 0.32f;
    a.arpeggioLevel = 0.07f;
    a.peak = 0.6f;
    // The ratio 4.02 is slightly off a whole number, which makes that partial drift against the
    // others and adds a metallic edge.
    a.bell = {{1, 1, 1.6f}, {2, 0.3f, 3}, {3, 0.12f, 5}, {4.02f, 0.05f, 8}};
    return render(a);
}

Sound MusicComposer::gameTheme() {
    Arrangement a;
    a.beatsPerMinute = 66;
    a.bars = {{38, {53, 57, 60, 64}}, {34, {53, 57, 58, 62}}, {41, {53, 57, 60, 64}}, {36, {55, 57, 60, 64}},
              {38, {53, 57, 60, 64}}, {34, {53, 57, 58, 62}}, {43, {53, 55, 58, 62}}, {45, {55, 57, 62, 64}}};
    // Start beat and MIDI note only. Starts lie 2.5 and 1.5 beats apart in turn, so a note of 2
    // beats plus its 0.8 s tail always rings into the next.
    const float m[][2] = {{0, 74},  {2.5f, 72},  {4, 70},  {6.5f, 69},  {8, 72},  {10.5f, 69},
                          {12, 67}, {14.5f, 64}, {16, 74}, {18.5f, 76}, {20, 77}, {22.5f, 74},
                          {24, 70}, {26.5f, 74}, {28, 76}, {30.5f, 74}};
    for (const auto& n : m) a.melody.push_back({n[0], 2, static_cast<int>(n[1])});
    a.padLevel = 0.08f;
    a.bassLevel = 0.22f;
    a.melodyLevel = 0.22f;
    a.arpeggioLevel = 0;
    a.peak = 0.45f;
    // Ratios of 2.76 and 5.4 are far from whole multiples, as in a struck bell.
    a.bell = {{1, 1, 0.9f}, {2.76f, 0.18f, 2.5f}, {5.4f, 0.06f, 4}};
    return render(a);
}

}  // namespace game

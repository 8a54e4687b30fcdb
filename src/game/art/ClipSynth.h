// Builds a clip from tones made of partials and from filtered noise, then
// scales it into 16 bits. A looping clip wraps every sound that runs past its
// end round to the start, so the seam is as smooth as any other point.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "game/art/Sound.h"

namespace game {

class ClipSynth {
public:
    enum class Ends { Silent, Loop };

    struct Partial {
        float ratio;      // of the note's pitch
        float amplitude;
        float decay = 0;  // exponential fade rate per second; 0 holds
    };

    struct Note {
        float start;          // seconds
        float length;         // seconds, release included
        float hz;
        float amplitude;
        float attack = 0.004f;
        float release = 0.03f;
        float glideTo = 0;    // Hz reached at the end of the note; 0 keeps the pitch
    };

    explicit ClipSynth(float seconds, Ends ends = Ends::Silent, int sampleRate = 44100);

    void tone(const Note& note, std::initializer_list<Partial> partials);
    void tone(const Note& note, const std::vector<Partial>& partials);
    // White noise through a band-pass filter around `centreHz`, fading at `decay` per second.
    void noise(const Note& burst, float q, float decay, uint32_t seed);
    // Adds `repeats` copies of everything so far, each `delay` later and `feedback` times softer.
    void echo(float delaySeconds, float feedback, int repeats);

    // Adds another clip of the same length, `gain` times as loud.
    void mix(const ClipSynth& other, float gain);

    // Scales the loudest sample to `peak` of full scale and converts.
    Sound finish(float peak) const;

private:
    void applyEnvelope(const Note& note, std::vector<float>& voice) const;
    // The waveform of steady whole-number partials, made once per mix.
    const std::vector<float>& harmonicTable(const std::vector<Partial>& partials);
    // Adds `voice` from sample `first` on; a looping clip wraps it round.
    void add(long first, const std::vector<float>& voice);

    int sampleRate_;
    Ends ends_;
    std::vector<float> buffer_;
    std::vector<float> scratch_;  // one note at a time, reused so notes do not allocate
    std::map<std::vector<std::pair<float, float>>, std::vector<float>> harmonicTables_;
};

}  // namespace game

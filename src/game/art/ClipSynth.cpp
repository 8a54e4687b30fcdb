/*
 * Sums tones and noise bursts into one float buffer and converts it to 16-bit samples at the end.
 * A sound is rendered into scratch_, shaped by its envelope and placed by add, which crops it in a
 * Silent clip and wraps it in a Loop clip. Levels may pass 1 on the way, because finish rescales
 * by the loudest sample. An echo repeats only what the buffer holds at that moment, so it has to
 * follow the sounds it should copy.
 */
#include "game/art/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/Rng.h"

namespace game {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kTableBits = 16;
constexpr unsigned kTableSize = 1u << kTableBits;

// One period of a waveform, looked up with a 32-bit phase whose top bits pick
// the entry; at this size the nearest entry is within -86 dB of the true wave.
float lookup(const std::vector<float>& table, uint32_t phase) { return table[phase >> (32 - kTableBits)]; }

// Built on the first call and shared by all clips. Initialisation of a local static is
// thread-safe, which matters because clips may be rendered on several threads at once.
const std::vector<float>& sineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kTableSize);
        for (unsigned i = 0; i < kTableSize; ++i) t[i] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

// Whole-number partials that do not fade make one fixed waveform: one table, one oscillator.
bool steadyHarmonics(const std::vector<ClipSynth::Partial>& partials) {
    for (const ClipSynth::Partial& p : partials)
        if (p.decay != 0 || p.ratio != std::floor(p.ratio) || p.ratio < 1) return false;
    // A single partial is already one oscillator on the sine table, so a table of its own would
    // gain nothing.
    return partials.size() > 1;
}

// Adds an oscillator to `voice`: `table` at `hz`, starting at `level` and fading by `fade` each sample,
// its pitch multiplied by `glide` each sample.
void oscillate(std::vector<float>& voice, const std::vector<float>& table, double hz, int sampleRate, float level,
               float fade, double glide) {
    // The phase counts a full period as 2^32, so unsigned overflow wraps it without a test. At 441
    // Hz and 44100 samples a second the step is about 42949673, a hundredth of a period.
    double step = hz / sampleRate * 4294967296.0;
    size_t n = voice.size(), i = 0;
    if (glide == 1) {
        // Four interleaved lanes keep the multiplications independent of each other.
        auto increment = static_cast<uint32_t>(step);
        // Lane k holds sample i + k, so each lane moves on by four steps and fades by fade to the
        // fourth power.
        uint32_t phase[4] = {0, increment, 2 * increment, 3 * increment};
        float lane[4] = {level, level * fade, level * fade * fade, level * fade * fade * fade};
        float fade4 = fade * fade * fade * fade;
        uint32_t increment4 = 4 * increment;
        for (; i + 4 <= n; i += 4)
            for (int k = 0; k < 4; ++k) {
                voice[i + k] += lookup(table, phase[k]) * lane[k];
                phase[k] += increment4;
                lane[k] *= fade4;
            }
        // At most three samples are left. With n = 10, two rounds fill 0 to 7 and lanes 0 and 1,
        // already advanced, supply 8 and 9.
        for (int k = 0; i < n; ++i, ++k) voice[i] += lookup(table, phase[k]) * lane[k];
        return;
    }
    uint32_t phase = 0;
    for (; i < n; ++i) {
        voice[i] += lookup(table, phase) * level;
        phase += static_cast<uint32_t>(step);
        // The glide factor differs from 1 by very little, about 1.0000157 for an octave over 44100
        // samples, so step stays a double to keep rounding from bending the pitch.
        step *= glide;
        level *= fade;
    }
}

// Ramp 0..1 that starts and ends flat (smoothstep), so fades have no corner to click on.
float smoothRamp(float x) { return x >= 1 ? 1 : x <= 0 ? 0 : x * x * (3 - 2 * x); }

}  // namespace

ClipSynth::ClipSynth(float seconds, Ends ends, int sampleRate)
    : sampleRate_(sampleRate), ends_(ends), buffer_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

void ClipSynth::add(long first, const std::vector<float>& voice) {
    long n = static_cast<long>(buffer_.size());
    long count = static_cast<long>(voice.size());
    // Also keeps the modulo below from dividing by zero.
    if (n == 0) return;
    if (ends_ == Ends::Loop) {
        // Wrapped round to the start as often as needed.
        long index = ((first % n) + n) % n;
        // Copies in runs that stop at the buffer's end. With n = 100, first = 90 and 25 samples,
        // 10 go to 90..99 and 15 to 0..14; a start of -30 becomes index 70.
        for (long i = 0; i < count;) {
            long run = std::min(count - i, n - index);
            for (long k = 0; k < run; ++k) buffer_[static_cast<size_t>(index + k)] += voice[static_cast<size_t>(i + k)];
            i += run;
            index = 0;
        }
        return;
    }
    // Skips the part of the voice before sample 0 and the part past the end. A voice wholly
    // outside gives begin >= end, and nothing is written.
    long begin = std::max(0L, -first), end = std::min(count, n - first);
    for (long i = begin; i < end; ++i) buffer_[static_cast<size_t>(first + i)] += voice[static_cast<size_t>(i)];
}

void ClipSynth::applyEnvelope(const Note& note, std::vector<float>& voice) const {
    long count = static_cast<long>(voice.size());
    // Both ramps are capped at the note's length. In a short note they may overlap, and the
    // overlapping samples are then multiplied by both.
    long attack = std::min(count, std::lround(note.attack * sampleRate_));
    long release = std::min(count, std::lround(note.release * sampleRate_));
    float step = attack > 0 ? 1.0f / static_cast<float>(attack) : 0, x = 0;
    for (long i = 0; i < attack; ++i, x += step) voice[static_cast<size_t>(i)] *= smoothRamp(x);
    step = release > 0 ? 1.0f / static_cast<float>(release) : 0;
    x = 0;
    // Runs backwards from the last sample, where x is 0, so a note with a release ends on exact
    // silence.
    for (long i = count - 1; i >= count - release; --i, x += step) voice[static_cast<size_t>(i)] *= smoothRamp(x);
}

// The key leaves out decay, so callers must pass only partials accepted by steadyHarmonics. The
// returned reference stays valid when more tables are added, since std::map does not move its
// entries.
const std::vector<float>& ClipSynth::harmonicTable(const std::vector<Partial>& partials) {
    std::vector<std::pair<float, float>> key;
    for (const Partial& p : partials) key.emplace_back(p.ratio, p.amplitude);
    auto [it, added] = harmonicTables_.try_emplace(std::move(key));
    if (added) {
        // Partial r at entry i is the sine at entry r·i.
        const std::vector<float>& sine = sineTable();
        it->second.assign(kTableSize, 0.0f);
        for (const Partial& p : partials) {
            auto ratio = static_cast<unsigned>(p.ratio);
            // The mask wraps the index round the period: ratio 3 at entry 30000 gives 90000, which
            // reads entry 24464.
            for (unsigned i = 0; i < kTableSize; ++i)
                it->second[i] += p.amplitude * sine[(ratio * i) & (kTableSize - 1)];
        }
    }
    return it->second;
}

void ClipSynth::tone(const Note& note, std::initializer_list<Partial> partials) {
    tone(note, std::vector<Partial>(partials));
}

void ClipSynth::tone(const Note& note, const std::vector<Partial>& partials) {
    long count = std::lround(note.length * sampleRate_);
    if (count <= 0) return;
    // The voice is the shared scratch buffer, so one ClipSynth must not render two sounds at the
    // same time.
    std::vector<float>& voice = scratch_;
    voice.assign(static_cast<size_t>(count), 0.0f);
    // Glides are exponential in pitch, so they sound even.
    double glide = note.glideTo > 0 ? std::pow(static_cast<double>(note.glideTo) / note.hz, 1.0 / count) : 1;
    // The top pitch of the whole glide decides which partials are kept, so none climbs past the
    // limit halfway through a note. Without a glide this is simply note.hz.
    float highest = note.hz * std::max(1.0f, note.glideTo / note.hz);
    // A margin below half the sample rate: 19845 Hz at 44100. Partials above half the rate would
    // fold back as false, lower tones.
    float nyquist = sampleRate_ * 0.45f;
    if (steadyHarmonics(partials)) {
        std::vector<Partial> audible;
        for (const Partial& p : partials)
            if (highest * p.ratio < nyquist) audible.push_back(p);
        // The partials' amplitudes are already in the table, so only the note's level is passed.
        // If no partial is audible, the table is all zeros and the note is silent.
        oscillate(voice, harmonicTable(audible), note.hz, sampleRate_, note.amplitude, 1, glide);
    } else {
        for (const Partial& p : partials) {
            if (highest * p.ratio >= nyquist) continue;
            // The per-sample factor multiplies up to e^-decay over one second, so a decay of 1.2
            // leaves about 0.30 of the level.
            oscillate(voice, sineTable(), static_cast<double>(note.hz) * p.ratio, sampleRate_,
                      note.amplitude * p.amplitude, std::exp(-p.decay / sampleRate_), glide);
        }
    }
    applyEnvelope(note, voice);
    add(std::lround(note.start * sampleRate_), voice);
}

// The note's hz is the centre of the band, and its glideTo is not read. A larger q narrows the
// band; q must be above 0 because it is a divisor.
void ClipSynth::noise(const Note& burst, float q, float decay, uint32_t seed) {
    long count = std::lround(burst.length * sampleRate_);
    if (count <= 0) return;
    // Band-pass biquad (constant 0 dB peak gain).
    float w0 = kTwoPi * burst.hz / sampleRate_;
    float alpha = std::sin(w0) / (2 * q);
    float a0 = 1 + alpha;
    // All coefficients are divided by a0 once here. The b1 term of this filter is zero, which is
    // why x1 is missing from the sum below and only carried on to become x2.
    float b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Rng rng(seed);
    std::vector<float>& voice = scratch_;
    voice.assign(static_cast<size_t>(count), 0.0f);
    float level = burst.amplitude, fade = std::exp(-decay / sampleRate_);
    for (float& v : voice) {
        float x = rng.uniform() * 2 - 1;
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        v = y * level;
        level *= fade;
    }
    applyEnvelope(burst, voice);
    add(std::lround(burst.start * sampleRate_), voice);
}

// Samples are paired by index and the longer clip's tail is ignored, so both clips must share a
// sample rate.
void ClipSynth::mix(const ClipSynth& other, float gain) {
    for (size_t i = 0; i < buffer_.size() && i < other.buffer_.size(); ++i) buffer_[i] += other.buffer_[i] * gain;
}

void ClipSynth::echo(float delaySeconds, float feedback, int repeats) {
    // The copy keeps echoes from being echoed again while add writes to buffer_. With feedback
    // 0.35 the repeats have gains of 0.35, 0.1225 and about 0.043.
    const std::vector<float> dry = buffer_;
    long delay = std::lround(delaySeconds * sampleRate_);
    float gain = 1;
    std::vector<float> copy(dry.size());
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        for (size_t i = 0; i < dry.size(); ++i) copy[i] = dry[i] * gain;
        add(delay * r, copy);
    }
}

Sound ClipSynth::finish(float peak) const {
    float loudest = 0;
    for (float v : buffer_) loudest = std::max(loudest, std::fabs(v));
    Sound out;
    out.sampleRate = sampleRate_;
    out.samples.resize(buffer_.size());
    // A silent buffer gets scale 0 instead of a division by zero.
    float scale = loudest > 0 ? peak * 32767 / loudest : 0;
    // A clip that plays once fades over its first and last 2 ms, so it never starts or stops on a step.
    long fade = ends_ == Ends::Silent ? sampleRate_ / 500 : 0;
    long n = static_cast<long>(buffer_.size());
    for (long i = 0; i < n; ++i) {
        float v = buffer_[static_cast<size_t>(i)] * scale;
        // The distance to the nearer end drives both fades; at 44100 samples a second, fade is 88
        // samples.
        if (fade > 0) v *= smoothRamp(static_cast<float>(std::min(i, n - 1 - i)) / static_cast<float>(fade));
        out.samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::clamp(std::lround(v), -32767L, 32767L));
    }
    return out;
}

}  // namespace game

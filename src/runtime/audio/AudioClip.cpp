/*
 * Converts mono samples once, at construction, into the stereo buffer that voices later read
 * directly. A rejected rate or empty input leaves that buffer empty, which makes the clip zero
 * frames long.
 */
#include "runtime/audio/AudioClip.h"

#include "runtime/core/Log.h"

#include <cmath>

namespace rt {

namespace {

// Mono to interleaved stereo at the mixer's rate. At the mixer's rate the samples
// are copied exactly; other rates are resampled linearly.
std::vector<std::int16_t> toMixerFormat(const std::vector<std::int16_t>& mono, int rate) {
    // Source samples advanced per output frame: 22050 Hz gives 0.5, so 100 samples become 200
    // frames.
    const double step = static_cast<double>(rate) / AudioClip::kSampleRate;
    const auto frames = static_cast<std::size_t>(std::llround(static_cast<double>(mono.size()) / step));
    std::vector<std::int16_t> out;
    out.reserve(frames * AudioClip::kChannels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double source = static_cast<double>(frame) * step;
        const std::size_t at = std::min(static_cast<std::size_t>(source), mono.size() - 1);
        // The last sample has no successor and is blended with itself: in that example frame 199
        // reads position 99.5 and repeats sample 99.
        const std::size_t next = std::min(at + 1, mono.size() - 1);
        const double fraction = source - static_cast<double>(at);
        const auto value =
            static_cast<std::int16_t>(std::lround(mono[at] + (mono[next] - mono[at]) * std::min(fraction, 1.0)));
        for (int c = 0; c < AudioClip::kChannels; ++c) out.push_back(value);
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<std::int16_t>& monoSamples, int sampleRate)
    : name_(std::move(name)) {
    // Checked before converting, because a rate of 0 would make the step 0 and the frame count a
    // division by zero.
    if (sampleRate <= 0) {
        Log::error("AudioClip " + name_ + ": a sample rate of " + std::to_string(sampleRate) + " Hz cannot be played");
        return;
    }
    if (!monoSamples.empty()) samples_ = toMixerFormat(monoSamples, sampleRate);
}

}  // namespace rt

#pragma once
// A sound held in memory, converted once to the mixer's format (interleaved
// stereo 16-bit at AudioClip::kSampleRate) so that playing it costs no conversion.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;  // the mixer's rate
    static constexpr int kChannels = 2;

    // Mono samples at the given rate. A rate that is not positive gives an empty
    // clip, and the reason is logged.
    AudioClip(std::string name, const std::vector<std::int16_t>& monoSamples, int sampleRate = kSampleRate);

    const std::string& name() const { return name_; }
    std::size_t frames() const { return samples_.size() / kChannels; }
    double lengthSeconds() const { return static_cast<double>(frames()) / kSampleRate; }
    const std::int16_t* samples() const { return samples_.data(); }  // frames() * kChannels values

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
};

}  // namespace rt

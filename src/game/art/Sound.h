// A mono clip of signed 16-bit samples for the runtime to turn into an audio clip.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

struct Sound {
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }
};

}  // namespace game

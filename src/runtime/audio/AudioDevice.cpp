/*
 * Opens and closes the process-wide mixer and hands out its channels from a free list. All
 * functions share one state object. Each successful open starts a new generation with a fresh
 * list, so a source must keep the generation beside its channel number and present both on
 * release.
 */
#include "runtime/audio/AudioDevice.h"

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>
#include <vector>

namespace rt {

namespace {

constexpr int kInitialChannels = 48;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44100 Hz

struct DeviceState {
    bool open = false;
    // Not reset by open or close, so repeated failed attempts log a single warning per process.
    bool failureLogged = false;
    std::uint64_t generation = 0;
    int channels = 0;
    std::vector<int> freeChannels;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

void reportFailure(const std::string& what) {
    if (state().failureLogged) return;
    state().failureLogged = true;
    Log::warning("AudioDevice: sound is off, " + what + ": " + SDL_GetError());
}

void addChannels(int count) {
    DeviceState& s = state();
    const int from = s.channels;
    // The mixer returns the new total, so the range from the old total up to it is what was added.
    // Pushing the highest number first makes claimChannel, which takes from the back, hand out the
    // lowest first.
    s.channels = Mix_AllocateChannels(from + count);
    for (int channel = s.channels - 1; channel >= from; --channel) s.freeChannels.push_back(channel);
}

}  // namespace

bool AudioDevice::open() {
    DeviceState& s = state();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportFailure("no audio driver");
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, and the mixer
    // works in exactly the clips' format.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferFrames, nullptr, 0) != 0) {
        reportFailure("no audio device");
        // Balances the successful init above, so a later open() starts from the beginning again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.open = true;
    ++s.generation;
    s.channels = 0;
    s.freeChannels.clear();
    addChannels(kInitialChannels);
    return true;
}

void AudioDevice::close() {
    DeviceState& s = state();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.channels = 0;
    s.freeChannels.clear();
}

bool AudioDevice::isOpen() { return state().open; }

int AudioDevice::claimChannel() {
    DeviceState& s = state();
    if (!s.open) return -1;
    // Doubles the pool when it runs out, 48 to 96, without disturbing channels in use.
    if (s.freeChannels.empty()) addChannels(s.channels);
    if (s.freeChannels.empty()) return -1;
    const int channel = s.freeChannels.back();
    s.freeChannels.pop_back();
    return channel;
}

void AudioDevice::releaseChannel(int channel, std::uint64_t generation) {
    DeviceState& s = state();
    // A number from an earlier generation is already back in the rebuilt list or belongs to
    // another source; releasing it would halt that source or list the channel twice.
    if (!s.open || generation != s.generation || channel < 0) return;
    // Halting also drops the channel's effects, so it must come before the number can be claimed
    // again.
    Mix_HaltChannel(channel);
    s.freeChannels.push_back(channel);
}

std::uint64_t AudioDevice::generation() { return state().generation; }

}  // namespace rt

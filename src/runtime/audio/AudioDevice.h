#pragma once
// The sound output for the whole process: SDL audio and SDL_mixer in the clips'
// format (AudioClip). When it cannot be opened the game simply runs silent; the
// reason is logged once.
#include <cstdint>

namespace rt {

class AudioDevice {
public:
    static bool open();   // true when open (also when it already was)
    static void close();  // stops every source; they play again after the next open
    static bool isOpen();

    // For AudioSource. Every source has a mixer channel of its own while the device
    // is open; a channel number is only meaningful for the generation it came from.
    static int claimChannel();  // -1 when closed
    static void releaseChannel(int channel, std::uint64_t generation);
    static std::uint64_t generation();  // changes at every open
};

}  // namespace rt

#pragma once
// Where the sound manager reports the volume that advertisements may play at.
// The advertising adapter installs its receiver; until then reports go nowhere.
#include <functional>

namespace game {

class AdSoundVolume {
public:
    using Receiver = std::function<void(float volume)>;

    static void setReceiver(Receiver receiver);
    static void report(float volume);

private:
    static inline Receiver receiver_;
};

}  // namespace game

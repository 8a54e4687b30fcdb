#pragma once
// Where the music manager reports the music volume that advertisements may play at.
// The advertising adapter installs its receiver; until then reports go nowhere.
#include <functional>

namespace game {

class AdMusicVolume {
public:
    using Receiver = std::function<void(float volume)>;

    static void setReceiver(Receiver receiver);
    static void report(float volume);

private:
    static inline Receiver receiver_;
};

}  // namespace game

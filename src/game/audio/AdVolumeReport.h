#pragma once
// Where the sound and the music managers report the volumes that advertisements may play
// at, one channel each. The advertising adapter installs the receivers; until then reports
// go nowhere.
#include <functional>

namespace game {

class AdVolumeReport {
public:
    using Receiver = std::function<void(float volume)>;

    static AdVolumeReport& sound();
    static AdVolumeReport& music();

    void setReceiver(Receiver receiver);
    void report(float volume) const;

private:
    Receiver receiver_;
};

}  // namespace game

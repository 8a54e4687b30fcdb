/*
 * Keeps two program-wide channels, each built on first use with its own receiver. A report made
 * before a receiver is installed is dropped, not replayed later.
 */
#include "game/audio/AdVolumeReport.h"

#include <utility>

namespace game {

AdVolumeReport& AdVolumeReport::sound() {
    static AdVolumeReport channel;
    return channel;
}

AdVolumeReport& AdVolumeReport::music() {
    static AdVolumeReport channel;
    return channel;
}

void AdVolumeReport::setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

void AdVolumeReport::report(float volume) const {
    if (receiver_) receiver_(volume);
}

}  // namespace game

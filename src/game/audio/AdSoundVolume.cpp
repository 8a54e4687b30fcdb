/*
 * Forwards each reported volume to the one installed receiver, or drops it while none is set.
 */
#include "game/audio/AdSoundVolume.h"

#include <utility>

namespace game {

void AdSoundVolume::setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

void AdSoundVolume::report(float volume) {
    if (receiver_) receiver_(volume);
}

}  // namespace game

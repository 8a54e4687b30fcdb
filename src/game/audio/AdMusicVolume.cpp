/*
 * Forwards each reported volume to the one installed receiver, or drops it while none is set.
 */
#include "game/audio/AdMusicVolume.h"

#include <utility>

namespace game {

void AdMusicVolume::setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

void AdMusicVolume::report(float volume) {
    if (receiver_) receiver_(volume);
}

}  // namespace game

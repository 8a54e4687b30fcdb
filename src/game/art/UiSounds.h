// Clips for the sound manager and the board that belong to no pieces set.
#pragma once

#include "game/art/Sound.h"

namespace game {

struct UiSounds {
    Sound buttonClickSound;   // short tick
    Sound popupOpenSound;     // soft rising blip
    Sound menuSlidingSound;   // airy swish
    Sound winGameSound;       // bright fanfare on the game-over screen
    Sound kingCapturedSound;  // low gong at the end of a game
};

}  // namespace game

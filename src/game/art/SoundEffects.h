// Synthesises the game's short sound clips; each lasts under a second.
#pragma once

#include "game/art/PieceSounds.h"
#include "game/art/SoundPalette.h"
#include "game/art/UiSounds.h"

namespace game {

class SoundEffects {
public:
    static PieceSounds forPieces(const SoundPalette& palette);
    static UiSounds forInterface();
};

}  // namespace game

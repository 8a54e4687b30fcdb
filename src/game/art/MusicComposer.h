// Synthesises the background music: short tracks that loop without a seam.
#pragma once

#include "game/art/Sound.h"

namespace game {

class MusicComposer {
public:
    // Calm and warm, for the title screens: 8 bars at 80 beats a minute, 24 s.
    static Sound titleTheme();
    // Quieter and slower, to play under a game: 8 bars at 66 beats a minute, about 29 s.
    static Sound gameTheme();
};

}  // namespace game

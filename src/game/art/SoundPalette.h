// The timbre a pieces set's sounds share: what its pieces knock like and how its chimes ring.
#pragma once

#include <vector>

#include "game/art/ClipSynth.h"

namespace game {

struct SoundPalette {
    float knockHz;                           // pitch of the knock of a piece set down
    std::vector<ClipSynth::Partial> knock;   // its partials
    float clickHz;                           // centre of the short noise of contact
    float clickLevel;                        // its loudness against the knock
    std::vector<ClipSynth::Partial> bell;    // chimes, arpeggios and alerts
};

}  // namespace game

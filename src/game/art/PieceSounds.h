// The nine clips a pieces set carries for the board to play.
#pragma once

#include "game/art/Sound.h"

namespace game {

struct PieceSounds {
    Sound moveSound;                  // soft knock as a piece starts to move
    Sound checkSound;                 // two-tone alert
    Sound winSound;                   // rising major arpeggio
    Sound loseSound;                  // falling minor line
    Sound pickPieceSound;             // light tick
    Sound dropPieceSound;             // heavier knock as a piece lands
    Sound computerDoneMovingSound;    // two soft notes: your turn
    Sound computerDoneThinkingSound;  // soft chime
    Sound attackSound;                // low thud of a capture
};

}  // namespace game

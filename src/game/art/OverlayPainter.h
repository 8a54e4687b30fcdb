// Paints the marks laid over squares (last move, legal target, selection, check)
// and the small spark the capture particles are made of.
#pragma once

#include "game/art/Pixmap.h"

namespace game {

class OverlayPainter {
public:
    static Pixmap lastMove(int size);     // warm wash over the whole square
    static Pixmap legalTarget(int size);  // white dot, tinted by the board at run time
    static Pixmap selected(int size);     // bright frame inside the square's edge
    static Pixmap check(int size);        // red glow, strongest in the middle
    static Pixmap particle(int size);     // soft white spark
};

}  // namespace game

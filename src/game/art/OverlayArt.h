// The marks shown over squares, each one square in size, and the capture spark.
#pragma once

#include "game/art/Pixmap.h"

namespace game {

struct OverlayArt {
    Pixmap lastMove;     // "Highlighter": the destination of the last move
    Pixmap legalTarget;  // "Highlighter2": white, so the square's tint colours it
    Pixmap selected;     // "SelectedHighlighter": the selected piece's square
    Pixmap check;        // "CheckHighlighter": check and stalemate paths
    Pixmap particle;     // one spark of the attack particles
};

}  // namespace game

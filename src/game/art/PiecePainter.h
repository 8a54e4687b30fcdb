// Paints a piece drawing in a style onto a square sprite.
#pragma once

#include "game/art/PieceDrawing.h"
#include "game/art/PieceStyle.h"
#include "game/art/Pixmap.h"

namespace game {

class PiecePainter {
public:
    // A `size` × `size` sprite of the 100 × 100 design grid.
    static Pixmap paint(const PieceDrawing& drawing, const PieceStyle& style, int size);
};

}  // namespace game

// Paints board squares and the frame around the board.
#pragma once

#include <cstdint>

#include "game/art/Pixmap.h"
#include "game/art/SurfaceLook.h"

namespace game {

class BoardPainter {
public:
    // One square, `size` pixels wide; `seed` picks this tile's own cut of the material.
    static Pixmap square(const SurfaceLook& look, int size, uint32_t seed);

    // A frame around an 8 × 8 board drawn at `pixelsPerSquare`, `borderSquares`
    // wide on each side; the middle, where the squares go, is transparent.
    static Pixmap frame(const SurfaceLook& look, int pixelsPerSquare, float borderSquares);
};

}  // namespace game

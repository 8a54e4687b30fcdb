// A generated pieces set: the twelve sprites in the board's order and the set's clips.
#pragma once

#include <array>
#include <string>

#include "game/art/PieceSounds.h"
#include "game/art/Pixmap.h"

namespace game {

struct PiecesArt {
    std::string name;  // the set's object name, as stored in the preferences
    // 0 black king, 1 black queen, 2 black bishop, 3 black knight, 4 black rook,
    // 5 black pawn, 6 white pawn, 7 white rook, 8 white knight, 9 white bishop,
    // 10 white queen, 11 white king: piece code t is at t + 5 (white) or t + 6 (black).
    std::array<Pixmap, 12> sprites;
    // Scale for a piece view; at 1 a sprite drawn at ArtCatalogue::kPixelsPerSquare
    // covers exactly one square. Every piece sits on a common base line, the
    // tallest reaching almost the sprite's full height.
    float scaling = 1;
    // Vertical shift of a piece on its square, in squares. The
    // sprites are drawn centred, so the sets need none.
    float yOffset = 0;
    PieceSounds sounds;
};

}  // namespace game

// A generated board set: the square sprites and a matching frame.
#pragma once

#include <string>
#include <vector>

#include "game/art/Pixmap.h"

namespace game {

struct BoardArt {
    std::string name;  // the set's object name, as stored in the preferences
    // Either two sprites, 0 for squares whose row + column is even and 1 for
    // the others, or 64, one per square row by row: (row - 1) × 8 + (column - 1).
    // With rows following ranks and columns files, row 1 column 1 is a1, so
    // sprite 0 (and every even square) is a dark one.
    std::vector<Pixmap> sprites;
    float scaling = 1;  // carried with the set; the board does not use it
    // A frame ArtCatalogue::kBorderSquares wide around the 8 × 8 squares, drawn
    // at ArtCatalogue::kBorderPixelsPerSquare; transparent where the squares go.
    Pixmap border;

    // The sprite a square of this row and column (1 to 8 each) shows.
    const Pixmap& spriteFor(int rowNumber, int colNumber) const;
};

}  // namespace game

// A piece as vector parts on a 100 × 100 design grid (y down, base line near y = 92).
#pragma once

#include <vector>

#include "game/art/Path.h"

namespace game {

struct PieceDrawing {
    std::vector<Path> parts;  // body parts, back to front; each gets an outline and a fill
    std::vector<Path> lines;  // detail strokes in the outline colour
    std::vector<Path> dots;   // small fills in the outline colour (eyes, nostrils)
};

}  // namespace game

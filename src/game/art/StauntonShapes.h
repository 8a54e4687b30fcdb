// Classic Staunton-like piece silhouettes: turned bases, collars, a horse's head.
#pragma once

#include "game/art/PieceDrawing.h"
#include "game/art/PieceKind.h"

namespace game {

class StauntonShapes {
public:
    static PieceDrawing of(PieceKind kind);
};

}  // namespace game

// Minimal flat piece icons: one clean silhouette per piece built from simple figures.
#pragma once

#include "game/art/PieceDrawing.h"
#include "game/art/PieceKind.h"

namespace game {

class FlatShapes {
public:
    static PieceDrawing of(PieceKind kind);
};

}  // namespace game

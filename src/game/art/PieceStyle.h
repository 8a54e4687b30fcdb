// How one colour of a pieces set is painted: body shading, outline, gloss, shadow.
#pragma once

#include "game/art/Color.h"

namespace game {

struct PieceStyle {
    Color light;          // lit side of the body
    Color dark;           // shaded side of the body
    Color outline;        // edge and detail lines
    float outlineWidth;   // full pen width in design units; half of it shows outside the body
    float detailWidth;    // pen width of detail lines
    Color edge{};         // a thin line just outside the outline, when edgeWidth > 0
    float edgeWidth = 0;  // how far the edge line reaches beyond the outline, design units
    float gloss = 0;      // 0..1, strength of the specular streak on each part
    bool rounded = true;  // shade each part across its width, as if turned on a lathe
};

}  // namespace game

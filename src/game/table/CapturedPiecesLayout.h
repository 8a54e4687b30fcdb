#pragma once
// Where the views of captured pieces stand, in the piece holder's units: a line of each
// colour's losses, one way on an upright screen and another on a wide one, drawn smaller
// than the pieces in play and far enough apart that none covers another.
#include "runtime/core/Vec3.h"

namespace game {

class CapturedPiecesLayout {
public:
    struct Line {
        rt::Vec3 first;  // the first loss of the colour
        rt::Vec3 along;  // from one loss to the next
    };

    // The place of a colour's `index`-th loss (0 the first).
    rt::Vec3 place(bool white, int index, bool wide) const;

    Line whiteUpright;
    Line blackUpright;
    Line whiteWide;
    Line blackWide;
    float scale = 1;  // of the pieces set's own scaling
};

}  // namespace game

#pragma once
// One selectable look of the board squares; the set is known by its object name.
#include <vector>

#include "runtime/core/Component.h"

namespace rt {
struct Sprite;
}

namespace game {

class BoardImageSet : public rt::Component {
public:
    // Two sprites (the two square colours) or one per square, row by row.
    std::vector<const rt::Sprite*> sprites;
    float scaling = 1;
};

}  // namespace game

#pragma once
// Places interface elements one way on an upright screen and another way on a
// screen wider than tall, and again whenever the screen turns.
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Vec2.h"

namespace rt {
class RectTransform;
}

namespace game {

class OrientationLayout : public rt::Component {
public:
    struct Placement {
        rt::Vec2 anchor;
        rt::Vec2 position;
        rt::Vec2 size;
        float fontSize = 0;  // for a label on the element; 0 keeps its size
    };

    void add(rt::RectTransform& element, Placement portrait, Placement landscape);

    void update() override;

private:
    struct Entry {
        rt::RectTransform* element;
        Placement portrait;
        Placement landscape;
    };
    void apply(bool landscape);

    std::vector<Entry> entries_;
    int appliedFor_ = -1;  // 0 portrait, 1 landscape, -1 not yet
};

}  // namespace game

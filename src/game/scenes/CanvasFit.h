#pragma once
// Scales an interface layer so that its whole reference area fits the screen, upright
// or on its side: the canvas follows the width on screens narrower than the reference
// and the height on wider ones.
#include "runtime/core/Component.h"

namespace game {

class CanvasFit : public rt::Component {
public:
    void awake() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};

}  // namespace game

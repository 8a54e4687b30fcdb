#pragma once
// Keeps an interface layer's whole design area on screen with a design of its own for
// each way the screen is turned: upright the portrait area, on its side the landscape
// one, each scaled to fit, checked every frame so a turned phone or a resized window
// is laid out again.
#include "runtime/core/Component.h"
#include "runtime/core/Vec2.h"

namespace game {

class TurningCanvasFit : public rt::Component {
public:
    rt::Vec2 portrait{450, 800};
    rt::Vec2 landscape{900, 470};

    void awake() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};

}  // namespace game

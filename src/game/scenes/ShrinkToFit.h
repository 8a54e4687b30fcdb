#pragma once
// Keeps an interface element inside the screen: scaled down, never up, so that it and a
// margin fit the canvas, as when a tall panel opens on a screen turned on its side.
#include "runtime/core/Component.h"

namespace game {

class ShrinkToFit : public rt::Component {
public:
    float margin = 12;  // interface units on every side

    void awake() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};

}  // namespace game

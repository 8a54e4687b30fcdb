#pragma once
// Keeps the whole design area of its canvas on screen: the canvas follows the screen's width
// when the screen is narrower than the design, else its height, checked every frame so that a
// turned phone or a resized window stays laid out.
#include "runtime/core/Component.h"

namespace rt {
class Canvas;
}

namespace game {

class CanvasFit : public rt::Component {
public:
    static constexpr float kDesignWidth = 450;
    static constexpr float kDesignHeight = 800;

    void awake() override;
    void update() override;

private:
    void fit();

    rt::Canvas* canvas_ = nullptr;
};

}  // namespace game

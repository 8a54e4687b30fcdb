#pragma once
// Scales its object so that its fit bounds fill as much of the screen as they
// can, and fits again whenever the screen size changes.
#include "runtime/core/Component.h"

namespace rt {
class Camera;
}

namespace game {

class FitToScreen : public rt::Component {
public:
    static constexpr float kScaleStep = 0.001f;

    // Bounds from "FitBounds", or "FitBoundsH" on a landscape screen, else the object's own box.
    virtual void AdjustPositions();

    float lastScreenWidth = 0;
    float lastScreenHeight = 0;
    float maxScaling = 1;
    rt::Camera* theCamera = nullptr;

    void awake() override;
    void update() override;

protected:
    // Scales the object so the named child's box (or the object's own) fits the screen.
    void fitTo(const char* portraitBounds, const char* landscapeBounds);
};

}  // namespace game

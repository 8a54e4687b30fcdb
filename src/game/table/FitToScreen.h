#pragma once
// Scales its object so that its fit bounds fill as much of the screen as they
// can, below what covers the top of the screen, and fits again whenever the
// screen size or that cover changes.
#include <functional>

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
    // Pixels at the top that something above the game covers (a banner); none when unset.
    std::function<float()> coveredTop;
    float lastCoveredTop = 0;

    void awake() override;
    void update() override;

protected:
    bool screenChanged() const;
    float scaleToFit(float w, float h, float targetWidth, float targetHeight) const;
    // Scales the object so the named child's box (or the object's own) fits the screen.
    void fitTo(const char* portraitBounds, const char* landscapeBounds);

private:
    float homeY_ = 0;  // where the scene put the object
};

}  // namespace game

#pragma once
// A button that squashes when clicked: it grows by 5 % and springs back, on the real
// clock, and only then reports the click, about 0.15 s after the release.
#include "game/ui/GenericButton.h"

namespace game {

class RubberButton : public GenericButton {
public:
    static constexpr float kSquash = 1.05f;
    static constexpr double kZoomInSeconds = 0.05;
    static constexpr double kZoomOutSeconds = 0.1;

    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual void onCompleteZoomOut();
    virtual void DoneZoomOut();

    void HandleKeyDownFromNonTouch() override;
    void start() override;
    void onPointerUp(const rt::PointerEvent& e) override;

    rt::Vec3 mOriginalScale{1, 1, 1};
};

}  // namespace game

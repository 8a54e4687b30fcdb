#pragma once
// An interface button: a release over the element after a press on it is a click. While pressed,
// the graphic on the same object (an image, a panel) is darkened by pressedTint.
#include "runtime/core/Color.h"
#include "runtime/core/Component.h"
#include "runtime/core/Event.h"

namespace rt {

class Image;

class Button : public Component {
public:
    bool interactable = true;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Event<> onClick;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void onDisable() override;

private:
    void release();

    bool pressed_ = false;
    Color restColor_;
};

}  // namespace rt

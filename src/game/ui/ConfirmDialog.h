#pragma once
// A dialog shown and hidden through its animation controller's parameters ("On", "Off"), with
// an optional darkened backdrop, the scene object "BlackArea", driven by "Running". Without an
// animator the dialog appears and disappears by activation alone.
#include <string>

#include "runtime/core/Component.h"

namespace rt {
class Animator;
}

namespace game {

class ConfirmDialog : public rt::Component {
public:
    rt::Animator* animator = nullptr;
    rt::Animator* blackAreaAnimator = nullptr;
    bool isVisible = false;

    void awake() override;
    void start() override;

    // Puts the message into the first text among the children, then shows.
    virtual void Show(const std::string& message);
    virtual void Show();
    virtual void Hide();
    void ResetAnimationParameters();
    // Popping in or shrinking away: its buttons wait until it is over.
    bool IsAnimating() const;
};

}  // namespace game

#pragma once
// The rate prompt's panel, shown and hidden through its animation controller ("On", "Off").
#include "runtime/core/Component.h"

namespace rt {
class Animator;
}

namespace game {

class RateDialog : public rt::Component {
public:
    rt::Animator* animator = nullptr;

    void start() override;
    void Show();
    void Hide();
    void ResetAnimationParameters();
};

}  // namespace game

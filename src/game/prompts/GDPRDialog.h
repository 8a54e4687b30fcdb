#pragma once
// One page of the consent dialog, popped in and out by its animation controller.
#include "runtime/core/Component.h"

namespace rt {
class Animator;
}

namespace game {

class GDPRDialog : public rt::Component {
public:
    void Show();
    void Hide();

    rt::Animator* animator = nullptr;

    void awake() override;
    void start() override;

private:
    bool shown_ = false;
};

}  // namespace game

#pragma once
// The consent dialog's backdrop; the first one made lends its animation controller to all.
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"
#include "runtime/gfx/Animator.h"

namespace game {

class GDPRBlackArea : public rt::Component {
public:
    static void Show();
    static void Hide();

    static inline rt::Ref<rt::Animator> blackAreaAnimator;

    void awake() override;
};

}  // namespace game

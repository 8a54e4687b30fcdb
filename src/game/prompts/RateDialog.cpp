/*
 * Shows and hides the rating panel through its animator's "On" and "Off" parameters.
 */
#include "game/prompts/RateDialog.h"

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Animator.h"

namespace game {

void RateDialog::start() {
    if (!animator) animator = gameObject().getComponent<rt::Animator>();
}

void RateDialog::Show() {
    gameObject().setActive(true);
    // The panel starts inactive, so Show can come before start has found the animator.
    if (!animator) animator = gameObject().getComponent<rt::Animator>();
    if (!animator) return;
    animator->setBool("Off", false);
    animator->setTrigger("On");
}

void RateDialog::Hide() {
    // Hide leaves the object active and just starts the "Off" animation.
    if (!animator) return;
    animator->setBool("On", false);
    animator->setBool("Off", true);
    animator->setTrigger("Off");
}

void RateDialog::ResetAnimationParameters() {
    if (!animator) return;
    animator->setBool("On", false);
    animator->setBool("Off", false);
}

}  // namespace game

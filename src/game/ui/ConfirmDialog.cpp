/*
 * Drives a dialog and its backdrop by setting animator parameters, while isVisible records the
 * last request rather than what is still on screen. With an animator, Hide leaves deactivating the
 * object to the "Off" animation; without one it does so itself.
 */
#include "game/ui/ConfirmDialog.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Animator.h"
#include "runtime/gfx/Text.h"

namespace game {

void ConfirmDialog::awake() {
    if (!animator) animator = gameObject().getComponent<rt::Animator>();
    if (blackAreaAnimator) return;
    if (rt::GameObject* blackArea = scene().find("BlackArea")) blackAreaAnimator = blackArea->getComponent<rt::Animator>();
}

void ConfirmDialog::start() {}

void ConfirmDialog::Show(const std::string& message) {
    for (rt::Transform* child : transform().children()) {
        // The first text found is overwritten, a button's caption included, so the message has to
        // come before any other text in child order.
        if (rt::Text* text = child->gameObject().getComponentInChildren<rt::Text>(true)) {
            text->text = message;
            break;
        }
    }
    Show();
}

void ConfirmDialog::Show() {
    isVisible = true;
    gameObject().setActive(true);
    if (blackAreaAnimator) blackAreaAnimator->setTrigger("Running");
    if (!animator) return;
    animator->setBool("Off", false);
    animator->setTrigger("On");
}

void ConfirmDialog::Hide() {
    isVisible = false;
    if (blackAreaAnimator) blackAreaAnimator->setBool("Running", false);
    if (!animator) {
        gameObject().setActive(false);
        return;
    }
    animator->setBool("On", false);
    animator->setBool("Off", true);
    animator->setTrigger("Off");
}

bool ConfirmDialog::IsAnimating() const {
    // A trigger still waiting counts too, which closes the gap between Show or Hide and the start
    // of the animation.
    return animator && (animator->isPlaying() || animator->isTriggerSet("On") || animator->isTriggerSet("Off"));
}

void ConfirmDialog::ResetAnimationParameters() {
    if (!animator) return;
    animator->setBool("On", false);
    animator->setBool("Off", false);
}

}  // namespace game

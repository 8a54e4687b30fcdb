#include "game/prompts/GDPRDialog.h"

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Animator.h"

namespace game {

void GDPRDialog::awake() {
    if (!animator) animator = gameObject().getComponent<rt::Animator>();
}

// A page starts hidden; the controller shows it when its turn comes.
void GDPRDialog::start() {
    if (!shown_) {
        Hide();
        gameObject().setActive(false);
    }
}

void GDPRDialog::Show() {
    shown_ = true;
    gameObject().setActive(true);
    if (!animator) return;
    animator->setBool("Off", false);
    animator->resetTrigger("Off");  // a hide asked for while the page was away
    animator->setTrigger("On");
}

void GDPRDialog::Hide() {
    if (!animator) return;
    animator->setBool("On", false);
    animator->setBool("Off", true);
    animator->resetTrigger("On");
    animator->setTrigger("Off");
}

}  // namespace game

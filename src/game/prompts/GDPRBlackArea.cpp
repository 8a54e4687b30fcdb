/*
 * Runs the backdrop animation through one shared, tracked animator, taken by the first backdrop to
 * wake while the reference is empty; without it, Show and Hide do nothing.
 */
#include "game/prompts/GDPRBlackArea.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/ProcessReset.h"

namespace game {

namespace {
bool registered = rt::ProcessReset::add([] { GDPRBlackArea::blackAreaAnimator.reset(); });
}

void GDPRBlackArea::awake() {
    if (!blackAreaAnimator) blackAreaAnimator = rt::Ref<rt::Animator>(gameObject().getComponent<rt::Animator>());
}

void GDPRBlackArea::Show() {
    if (rt::Animator* a = blackAreaAnimator.get()) a->setTrigger("Running");
}

void GDPRBlackArea::Hide() {
    if (rt::Animator* a = blackAreaAnimator.get()) a->setBool("Running", false);
}

}  // namespace game

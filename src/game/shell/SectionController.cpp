/*
 * Slides a section between the place it had at awake() and the centre, with a completion hook at
 * each end: onDoneShowing() does nothing unless overridden, while onDoneHiding() deactivates the
 * object. Show() and Hide() share isVisible and isFirstAction, and each cancels the running tween
 * before starting its own, so the last request wins.
 */
#include "game/shell/SectionController.h"

#include "game/ui/ButtonController.h"
#include "game/ui/GenericButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Screen.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Tween.h"

namespace game {

void SectionController::awake() { initialPosition = transform().position(); }

void SectionController::start() {
    if (!initialAction.empty()) invoke(initialAction, 0);
}

void SectionController::update() {
    // The stored size starts at 0 by 0, so the first frame with a real screen size adjusts too. An
    // override must call the base AdjustPositions() or store the size itself, or this runs every
    // frame.
    if (rt::Screen::width() != lastScreenWidth || rt::Screen::height() != lastScreenHeight) AdjustPositions();
}

void SectionController::AdjustPositions() {
    lastScreenWidth = rt::Screen::width();
    lastScreenHeight = rt::Screen::height();
}

void SectionController::Show() {
    gameObject().setActive(true);
    // isVisible starts true, so without isFirstAction the very first Show() would return here and
    // never slide in.
    if (isVisible && !isFirstAction) return;
    isVisible = true;
    isFirstAction = false;
    startDisplayTime = rt::Time::time();
    // A slide-out still running would otherwise finish later and deactivate the section that was
    // just shown.
    rt::Tweens::cancel(gameObject());
    rt::Ref<SectionController> self(this);
    rt::Tweens::move(gameObject(), {0, 0, initialPosition.z}, 1).setOnComplete([self] {
        if (self) self->onDoneShowing();
    });
}

void SectionController::Hide() {
    if (!isVisible && !isFirstAction) return;
    isVisible = false;
    isFirstAction = false;
    rt::Tweens::cancel(gameObject());
    rt::Ref<SectionController> self(this);
    rt::Tweens::move(gameObject(), initialPosition, 1).setOnComplete([self] {
        if (self) self->onDoneHiding();
    });
}

void SectionController::ActivateButtonController() {
    buttonController = gameObject().getComponent<ButtonController>();
    if (!buttonController || !activeButton) return;
    buttonController->UnhighlightAll();
    buttonController->SetActiveButton(activeButton);
}

void SectionController::onDoneHiding() { Deactivate(); }

void SectionController::Deactivate() { gameObject().setActive(false); }

bool SectionController::HandleButtonDown(GenericButton& button) {
    rt::Log::info("SectionController::HandleButtonDown " + button.gameObject().name() + " clicked");
    return false;
}

void SectionController::HandleButtonPreClick(GenericButton&) { rt::Log::info("SectionController::HandleButtonPreClick"); }

void SectionController::HandleButtonClick(GenericButton& button) {
    rt::Log::info("SectionController::HandleButtonClick " + button.gameObject().name() + " clicked");
}

}  // namespace game

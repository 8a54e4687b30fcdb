/*
 * Shows and hides a dialog in one of two styles and routes its buttons' clicks. The growing style
 * scales the object up and, on hiding, switches off its drawing and the object itself after a
 * delay; the sliding style moves an object that stays active between the centre and its parking
 * place. awake() and start() record the position and scale that the animations return to, so they
 * must run before these are changed. Static members shared by all dialogs record which one is
 * showing, and the confirm keys act on that record.
 */
#include "game/ui/GenericDialogController.h"

#include <vector>

#include "game/audio/SoundFxManager.h"
#include "game/ui/GenericButton.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Drawable.h"
#include "runtime/gfx/Ease.h"
#include "runtime/gfx/Graphic.h"
#include "runtime/gfx/Text.h"
#include "runtime/gfx/Tween.h"

namespace game {

namespace {

// The variable exists so that the registration runs during static initialisation. The reset covers
// the two static members, which outlive any single dialog.
bool registered = rt::ProcessReset::add([] {
    GenericDialogController::isDialogVisible = false;
    GenericDialogController::currentlyVisibleDialog.reset();
});

template <class T>
void enableAll(rt::GameObject& target, bool enabled) {
    std::vector<T*> found;
    target.getComponentsInChildren<T>(found, true);
    for (T* c : found) c->setEnabled(enabled);
}

}  // namespace

void GenericDialogController::awake() {
    // Until this is set, both slide methods return without doing anything.
    isReady = true;
    if (rt::GameObject* text = gameObject().findChild("Text")) textField = text->getComponent<rt::Text>();
    // The place the scene gave the dialog is where a sliding one parks, and its z is kept while it
    // is shown.
    transformOriginalPosition = transform().position();
    on("HideWithoutAnimation", [this] { HideWithoutAnimation(); });
}

void GenericDialogController::start() {
    if (!mContinueButton) {
        if (rt::GameObject* b = gameObject().findChild("ContinueButton")) mContinueButton = b->getComponent<GenericButton>();
    }
    // Has to be read while the scale is still the scene's own: Show() may set it to zero and then
    // grows back to this value.
    originalScaling = transform().localScale();
    // Either way the dialog starts out of use: a sliding one moves to its parking place, any other
    // is made inactive with its drawing off.
    if (useSlidingAnimation) {
        SlideToHide();
    } else {
        ShowWithoutAnimation(false);
    }
}

void GenericDialogController::update() {
    const bool confirm = rt::Input::keyDown(rt::Key::Return) || rt::Input::keyDown(rt::Key::KeypadEnter) ||
                         rt::Input::joystickButtonDown(0);
    // Acts on the dialog on record, which need not be this one. With hasButtonController set, this
    // dialog leaves the keys alone.
    if (confirm && !hasButtonController) DismissCurrentlyVisibleDialog();
}

void GenericDialogController::Show(bool shouldShow, bool shouldAdjustPosition) {
    rt::GameObject& o = gameObject();
    if (!shouldShow) {
        if (useSlidingAnimation) {
            SlideToHide();
        } else {
            // Stops a growth still in progress; the dialog then stays at its current scale until
            // the delayed hide.
            rt::Tweens::cancel(o);
            invoke("HideWithoutAnimation", kHideDelaySeconds);
        }
        // The flags drop at once, although a growing-style dialog is still drawn for the 0.5 s
        // delay.
        SetDialogVisibleFlags(false);
        return;
    }
    // A dialog shown again within its hide delay stays.
    cancelInvoke("HideWithoutAnimation");
    o.setActive(true);
    if (useSlidingAnimation) {
        SlideToShow();
    } else {
        if (shouldAdjustPosition) {
            if (rt::Camera* camera = rt::Camera::main()) {
                // The centre of the screen, one unit from the camera: an 800 by 600 screen gives
                // (400, 300, 1).
                transform().setPosition(camera->screenToWorldPoint(
                    {rt::Screen::width() / 2.0f, rt::Screen::height() / 2.0f, 1}));
            }
            transform().setLocalEulerAngles({1, 0, 0});
            // Only an adjusted dialog restarts from nothing. Without the adjustment the tween
            // below runs from whatever scale the object has now.
            transform().setLocalScale({0, 0, 0});
        }
        // An earlier tween on this object would otherwise compete with the new ones.
        rt::Tweens::cancel(o);
        rt::Tweens::rotate(o, {0, 0, 0}, kGrowSeconds);
        rt::Tweens::scale(o, originalScaling, kGrowSeconds)
            .setEase(rt::Ease::InOutSine)
            .setOnComplete([this] { onShowingAnimationCompleted(); });
    }
    if (auto* source = o.getComponent<rt::AudioSource>()) {
        if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->Play(source);
    }
    // Needed besides setActive(): an earlier hide disabled the graphics and drawables one by one,
    // and they stay disabled until enabled again.
    ShowWithoutAnimation(true);
    o.setActive(true);
    SetDialogVisibleFlags(true);
}

void GenericDialogController::ShowWithoutAnimation(bool shouldShow, rt::GameObject* target) {
    rt::GameObject& drawn = target ? *target : gameObject();
    enableAll<rt::Graphic>(drawn, shouldShow);
    enableAll<rt::Drawable>(drawn, shouldShow);
    // `target` limits only the drawing. Activation and the visible flags apply to this dialog even
    // when another object was passed.
    gameObject().setActive(shouldShow);
    SetDialogVisibleFlags(shouldShow);
}

void GenericDialogController::HideWithoutAnimation() { ShowWithoutAnimation(false); }

void GenericDialogController::SlideToShow() {
    if (!isReady) return;
    gameObject().setActive(true);
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->Play(sounds->menuSlidingSound);
    // Ignores the time scale so that the slide also runs while the game is paused.
    rt::Tweens::move(gameObject(), {0, 0, transformOriginalPosition.z}, kSlideInSeconds)
        .setEase(rt::Ease::OutElastic)
        .setIgnoreTimeScale(true);
}

// The dialog stays active, parked where the scene placed it.
void GenericDialogController::SlideToHide() {
    if (!isReady) return;
    rt::Tweens::move(gameObject(), transformOriginalPosition, kSlideOutSeconds)
        .setEase(rt::Ease::OutElastic)
        .setIgnoreTimeScale(true);
}

void GenericDialogController::SetText(const std::string& text) {
    if (textField) textField->text = text;
}

void GenericDialogController::SetDialogVisibleFlags(bool shouldShow) {
    isVisible = shouldShow;
    isDialogVisible = shouldShow;
    // Showing replaces whichever dialog was on record; hiding leaves none.
    currentlyVisibleDialog = shouldShow ? this : nullptr;
}

void GenericDialogController::DismissCurrentlyVisibleDialog() {
    if (GenericDialogController* dialog = currentlyVisibleDialog.get()) dialog->HideWithoutAnimation();
}

bool GenericDialogController::IsAnimating() const {
    // A pending hide counts too, so a second click during the 0.5 s after closing is refused.
    return rt::Tweens::isTweening(gameObject()) || isInvoking("HideWithoutAnimation");
}

void GenericDialogController::HandleButtonPreClick(GenericButton&) {
    rt::Log::info("GenericDialogController::HandleButtonPreClick");
}

void GenericDialogController::HandleButtonClick(GenericButton& button) {
    if (IsAnimating()) return;
    const std::string& name = button.gameObject().name();
    if (name == "ContinueButton") rt::SceneManager::current().load("LoadingScene");
    if (name == "CloseDialogButton") Show(false, false);
    // Sent for every accepted click, whatever the button's name.
    sendClosedFunction();
}

// Does not test IsAnimating() itself; the overriding click handler has to do that first.
void GenericDialogController::HandleMessageButtonClick(GenericButton& button) {
    if (button.gameObject().name() == "OkButton") SlideToHide();
    sendClosedFunction();
}

void GenericDialogController::sendClosedFunction() {
    const DialogClosedTouchFunction& f = dialogClosedFunction;
    // The tag is empty by default, so nothing is sent until the dialog's owner sets one.
    if (f.targetTag.empty() || f.functionName.empty()) return;
    if (rt::GameObject* target = scene().findWithTag(f.targetTag)) target->sendMessage(f.functionName, f.functionParameter);
}

}  // namespace game

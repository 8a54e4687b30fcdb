/*
 * Reports a click only after a two-step scale animation. A release or key press starts ZoomIn,
 * whose completion starts ZoomOut, whose completion calls the handler.
 */
#include "game/ui/RubberButton.h"

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Tween.h"

namespace game {

void RubberButton::start() {
    GenericButton::start();
    mOriginalScale = transform().localScale();
}

void RubberButton::onPointerUp(const rt::PointerEvent&) {
    // Sent on every release, before the click is judged.
    if (mButtonHandler) mButtonHandler->HandleButtonPreClick(*this);
    isMouseDown = false;
    mIsClicked = IsValidClick();
    if (!mIsClicked) {
        // A rejected release ends here, and the handler gets no HandleButtonClick.
        HideDownState();
        return;
    }
    ZoomIn();
    playClickSound();
}

void RubberButton::HandleKeyDownFromNonTouch() {
    if (mButtonHandler) mButtonHandler->HandleButtonPreClick(*this);
    ZoomIn();
    playClickSound();
}

void RubberButton::ZoomIn() {
    // Computed from the stored scale, so repeated clicks do not add up: a scale of 2 grows to 2.1
    // each time. z is untouched.
    const rt::Vec3 grown{mOriginalScale.x * kSquash, mOriginalScale.y * kSquash, mOriginalScale.z};
    rt::Tweens::scale(gameObject(), grown, kZoomInSeconds)
        .setEase(rt::Ease::InSine)
        .setIgnoreTimeScale(true)
        .setOnComplete([this] { ZoomOut(); });
}

void RubberButton::ZoomOut() {
    rt::Tweens::scale(gameObject(), mOriginalScale, kZoomOutSeconds)
        .setEase(rt::Ease::InSine)
        .setIgnoreTimeScale(true)
        .setOnComplete([this] { onCompleteZoomOut(); });
}

void RubberButton::onCompleteZoomOut() { DoneZoomOut(); }

void RubberButton::DoneZoomOut() {
    HideDownState();
    if (mButtonHandler) mButtonHandler->HandleButtonClick(*this);
}

}  // namespace game

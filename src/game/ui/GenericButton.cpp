/*
 * Turns pointer and keyboard events into calls on one handler. A press records its place and time,
 * drags update the greatest distance, and a release leads to InvokeClickHandler, which has
 * IsValidClick judge that record before the handler is told. start() has to come first, since it
 * fixes the plane that hitPoint() measures on and looks up a handler if none was assigned.
 * Keyboard entry goes straight to the handler and leaves the press record alone.
 */
#include "game/ui/GenericButton.h"

#include <cmath>

#include "game/audio/SoundFxManager.h"
#include "game/ui/Util.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

void show(const rt::Ref<rt::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

GenericButton::GenericButton() {
    // invoke() and cancelInvoke() find these by name, so the strings must match those used below.
    // The call inside the lambda is virtual, so a subclass's InvokeClickHandler runs.
    on("InvokeClickHandler", [this] { InvokeClickHandler(); });
    on("HideDownState", [this] { HideDownState(); });
}

void GenericButton::awake() {
    highlighter = childNamed("Highlighter");
    downStateLayer = childNamed("DownState");
    show(highlighter, false);
    show(downStateLayer, false);
}

void GenericButton::start() {
    // Taken once: with the normal fixed at (0, 0, 1), moving the button in x or y later changes
    // nothing, but a move in z is not followed.
    mHitPlane.point = transform().position();
    if (rt::GameObject* text = childNamed("Text")) {
        // Replaces the text placed in the scene, even when mLabel is empty. A SetText() made
        // before start() survives because it is stored in mLabel.
        if (auto* label = text->getComponent<rt::Text>()) label->text = mLabel;
    }
    if (!mButtonHandler) {
        if (rt::GameObject* controller = scene().find("ScreenController")) {
            mButtonHandler = controller->getComponent<IButtonHandler>();
        }
    }
}

void GenericButton::Highlight() { show(highlighter, true); }
void GenericButton::Unhighlight() { show(highlighter, false); }
void GenericButton::ShowDownState() { show(downStateLayer, true); }
void GenericButton::HideDownState() { show(downStateLayer, false); }

void GenericButton::SetText(const std::string& text) {
    mLabel = text;
    if (rt::GameObject* object = childNamed("Text")) {
        if (auto* label = object->getComponent<rt::Text>()) label->text = text;
    }
}

void GenericButton::Enable(bool enable) {
    isEnabled = enable;
    if (rt::GameObject* disabled = childNamed("DisabledState")) disabled->setActive(!enable);
}

void GenericButton::SetVisible(bool visible) {
    const rt::Vec3 target = visible ? visiblePosition : kHiddenPosition;
    // Hiding only moves the button, so its object stays active. With a RectTransform the z part of
    // the target is dropped.
    if (auto* rect = gameObject().getComponent<rt::RectTransform>()) {
        rect->anchoredPosition = {target.x, target.y};
    } else {
        transform().setLocalPosition(target);
    }
}

void GenericButton::SetActive(bool active) { gameObject().setActive(active); }

// --- Pointer

void GenericButton::onPointerDown(const rt::PointerEvent&) {
    // A second press before the release is ignored, so the first one's position and time stand.
    if (isMouseDown) return;
    mIsClicked = false;
    isMouseDown = true;
    mClickWorldPosition = hitPoint();
    mClickScreenPosition = rt::Input::pointerPosition();
    mDragMaxDistance = 0;
    mMouseDownTime = rt::Time::time();
    ShowDownState();
}

void GenericButton::onPointerDrag(const rt::PointerEvent&) {
    const float distance = rt::Vec3::distance(hitPoint(), mClickWorldPosition);
    // Keeps the furthest point, not the latest: distances of 2, 7 and 3 leave 7.
    if (distance > mDragMaxDistance) mDragMaxDistance = distance;
}

void GenericButton::onPointerExit(const rt::PointerEvent&) {
    isMouseDown = false;
    HideDownState();
}

void GenericButton::onPointerUp(const rt::PointerEvent&) {
    isMouseDown = false;
    if (rt::Time::timeScale() == 0) {
        // The hide below would wait on a clock that stands still.
        HideDownState();
        InvokeClickHandler();
        return;
    }
    // Two releases within the delivery delay give one call, timed from the later one.
    cancelInvoke("InvokeClickHandler");
    invoke("InvokeClickHandler", kDeliverySeconds);
    HideDownState();
}

void GenericButton::InvokeClickHandler() {
    isMouseDown = false;
    Util::isTouchDetected = true;
    // Must precede the handler call, which is made whatever the result, so that the handler can
    // read mIsClicked.
    mIsClicked = IsValidClick();
    if (mButtonHandler) mButtonHandler->HandleButtonClick(*this);
    invoke("HideDownState", kHideDownStateSeconds);
}

// A quick tap that barely moved, or a press held still for less than kHoldSeconds.
bool GenericButton::IsValidClick() {
    const double held = rt::Time::time() - mMouseDownTime;
    const float moved = rt::Vec3::distance(hitPoint(), mClickWorldPosition);
    // World units here, pixels below. A press of 0.4 s that moved 0.2 units passes at once; one of
    // 2 s fails on time and is left to the pixel test.
    if (moved < kTapDistance && held < kTapSeconds && mDragMaxDistance < kDragLimit) return true;
    const rt::Vec2 pointer = rt::Input::pointerPosition();
    const float pixels = std::hypot(pointer.x - mClickScreenPosition.x, pointer.y - mClickScreenPosition.y);
    // The limits are strict: an offset of 12 by 16 pixels is exactly 20 and fails.
    return pixels < kHoldPixels && held < kHoldSeconds;
}

// --- Keyboard

void GenericButton::HandleKeyDownFromNonTouch() {
    if (mButtonHandler) mButtonHandler->HandleButtonClick(*this);
}

bool GenericButton::HandleTabbingLeft() { return mButtonHandler && mButtonHandler->HandleTabbingLeft(*this); }
bool GenericButton::HandleTabbingRight() { return mButtonHandler && mButtonHandler->HandleTabbingRight(*this); }
bool GenericButton::HandleTabbingUp() { return mButtonHandler && mButtonHandler->HandleTabbingUp(*this); }
bool GenericButton::HandleTabbingDown() { return mButtonHandler && mButtonHandler->HandleTabbingDown(*this); }

// --- Helpers

rt::Vec3 GenericButton::hitPoint() const {
    rt::Camera* camera = rt::Camera::main();
    if (!camera) return {};
    const rt::Ray ray = camera->screenPointToRay(rt::Input::pointerPosition());
    const float facing = rt::Vec3::dot(ray.direction, mHitPlane.normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::fabs(facing) < 1e-6f) return {};
    // Distance along the ray to the plane. From z = -10, looking along (0, 0, 1) at a plane at z =
    // 0, it is 10 / 1 = 10; a negative result means the plane lies behind the ray's origin.
    const float distance = rt::Vec3::dot(mHitPlane.point - ray.origin, mHitPlane.normal) / facing;
    if (distance < 0) return {};
    return ray.pointAt(distance);
}

rt::GameObject* GenericButton::childNamed(const char* name) const {
    rt::Transform* found = transform().find(name);
    return found ? &found->gameObject() : nullptr;
}

void GenericButton::playClickSound() const {
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->PlayClickSound();
}

}  // namespace game

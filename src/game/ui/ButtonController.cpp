/*
 * Each frame turns key and stick input into a step from the active button to a neighbour, then
 * lets a press act on whichever button is active by then. A step removes the highlight, gives the
 * button's own tabbing handler the first say, and otherwise has FindActive pick and highlight a
 * usable neighbour. listOfButtons serves to clear highlights and to choose the first button, not
 * to navigate. Touch mode, a foreign dialog or blocking modal input ends the frame's work early.
 */
#include "game/ui/ButtonController.h"

#include <cmath>
#include <string>

#include "game/audio/SoundFxManager.h"
#include "game/ui/GenericDialogController.h"
#include "game/ui/Util.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/ModalInput.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Text.h"

namespace game {

namespace {

using rt::Input;
using rt::Key;

bool sameSide(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }

}  // namespace

void ButtonController::awake() { isControllerAvailable = true; }

void ButtonController::start() {
    // Read before AddButtons, which may set activeButton without highlighting it; a button made
    // active earlier keeps its place.
    const bool hadActive = static_cast<bool>(activeButton);
    AddButtons(gameObject());
    if (!hadActive && !listOfButtons.empty() && listOfButtons.front()) {
        activeButton = listOfButtons.front();
        activeButton->Highlight();
    }
}

// Nothing filters duplicates, so a container added twice has its buttons listed twice.
void ButtonController::AddButtons(rt::GameObject& container) {
    for (rt::Transform* child : container.transform().children()) {
        if (auto* button = child->gameObject().getComponent<GenericButton>()) listOfButtons.emplace_back(button);
    }
    if (!activeButton && !listOfButtons.empty()) activeButton = listOfButtons.front();
}

void ButtonController::SetActiveButton(GenericButton* button) {
    if (isTouchDetected || Util::isTouchDetected) return;
    for (const auto& listed : listOfButtons) {
        if (listed) listed->Unhighlight();
    }
    // Null is allowed and leaves no button active, with the listed highlights cleared.
    activeButton = button;
    if (button) button->Highlight();
}

void ButtonController::UnhighlightAll() {
    for (const auto& listed : listOfButtons) {
        if (listed && listed->gameObject().activeInHierarchy() && listed->IsEnabled()) listed->Unhighlight();
    }
}

GenericButton* ButtonController::FindActive(const std::vector<rt::Ref<GenericButton>>& list, bool shouldSetAsActive) {
    for (const auto& candidate : list) {
        GenericButton* button = candidate.get();
        if (!button || !button->gameObject().activeInHierarchy() || !button->IsEnabled()) continue;
        if (shouldSetAsActive) {
            activeButton = button;
            button->Highlight();
        }
        return button;
    }
    return nullptr;
}

void ButtonController::update() {
    if (Util::isTouchDetected) {
        isTouchDetected = true;
        return;
    }
    // First frame after touch mode: highlights are cleared but activeButton is kept, so the next
    // step starts from it.
    if (isTouchDetected) UnhighlightAll();
    isTouchDetected = false;
    if (foreignDialogShowing() || rt::ModalInput::blocks(*this)) return;

    float h = Input::axis(rt::Axis::Horizontal);
    float v = Input::axis(rt::Axis::Vertical);
    if (xAxisText) xAxisText->text = std::to_string(h);
    if (yAxisText) yAxisText->text = std::to_string(v);
    const double now = rt::Time::timeSinceLevelLoad();
    // Limits the repeat of a held stick. After a move at h = 0.9, a reading of 0.8 within 0.2 s
    // returns here, while -0.8 lies on the other side and is handled at once.
    const bool repeat = now - lastJoystickMoveTime < kRepeatSeconds;
    if (repeat && (sameSide(previousXAxisValue, h) || sameSide(previousYAxisValue, v))) return;

    // The weaker axis is dropped, so h = 0.9 with v = 0.8 is a purely horizontal step. The stored
    // values are these reduced ones, which keeps the weaker axis from triggering the repeat check.
    if (std::fabs(h) > std::fabs(v)) v = 0;
    if (std::fabs(h) < std::fabs(v)) h = 0;
    previousXAxisValue = h;
    previousYAxisValue = v;

    if (Input::keyDown(Key::Left) || Input::keyDown(Key::Up) || h < -kAxisThreshold || v > kAxisThreshold) {
        lastJoystickMoveTime = now;
        moveBack(v > 0 || Input::keyDown(Key::Up));
    } else if (Input::keyDown(Key::Right) || Input::keyDown(Key::Down) || h > kAxisThreshold || v < -kAxisThreshold) {
        lastJoystickMoveTime = now;
        moveOn(v < 0 || Input::keyDown(Key::Down));
    }

    const bool pressed = Input::keyDown(Key::Return) || Input::keyDown(Key::KeypadEnter) || Input::joystickButtonDown(0);
    if (pressed && !Util::isTouchDetected) {
        // Asked again because the step above may have changed activeButton, whose handler decides
        // the answer.
        if (activeButton && !foreignDialogShowing()) activeButton->HandleKeyDownFromNonTouch();
        lastJoystickMoveTime = now;
    }
}

// With no neighbour the button stays active, unhighlighted.
void ButtonController::moveBack(bool vertical) {
    if (GenericButton* button = activeButton.get()) {
        button->Unhighlight();
        if (vertical) {
            // A handler that returns true ends the search. Otherwise the upper neighbours are
            // tried, then the left ones, so a plain row or column can be walked with either pair
            // of keys.
            if (!button->HandleTabbingUp() && !FindActive(button->tabbingUp, true)) FindActive(button->tabbingLeft, true);
        } else {
            if (!button->HandleTabbingLeft() && !FindActive(button->tabbingLeft, true)) FindActive(button->tabbingUp, true);
        }
    }
    playNavigationSound();
}

void ButtonController::moveOn(bool vertical) {
    if (GenericButton* button = activeButton.get()) {
        button->Unhighlight();
        if (vertical) {
            if (!button->HandleTabbingDown() && !FindActive(button->tabbingDown, true)) {
                FindActive(button->tabbingRight, true);
            }
        } else {
            if (!button->HandleTabbingRight() && !FindActive(button->tabbingRight, true)) {
                FindActive(button->tabbingDown, true);
            }
        }
    }
    playNavigationSound();
}

// The active button's handler is the dialog on show, or the keys are not ours.
bool ButtonController::foreignDialogShowing() const {
    if (!GenericDialogController::isDialogVisible) return false;
    // Without an active button the handler is null, which differs from any dialog set as visible,
    // so the keys stay off until one of that dialog's buttons is active.
    const IButtonHandler* handler = activeButton ? activeButton->mButtonHandler.get() : nullptr;
    return handler != GenericDialogController::currentlyVisibleDialog.get();
}

void ButtonController::playNavigationSound() const {
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->Play(sounds->joystickNavSound);
}

}  // namespace game

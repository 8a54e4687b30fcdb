/*
 * Steers a row of five buttons, A to E, by keys, stick and touch, and checks which one is
 * highlighted, active or clicked. The constructor links neighbours through their tabbing lists and
 * puts the controller on the row; the tests then feed input to the backend and run frames. Clicks
 * arrive at the fixture's recording handler. Static state in Util and GenericDialogController
 * decides whether keys count, so it is reset around the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "game/ui/ButtonController.h"
#include "game/ui/GenericButton.h"
#include "game/ui/GenericDialogController.h"
#include "game/ui/Util.h"
#include "runtime/core/ModalInput.h"

namespace game {
namespace {

class ButtonControllerTest : public test::ButtonFixture {
protected:
    static constexpr int kButtons = 5;

    ButtonControllerTest() {
        // These statics outlive a test, so a value left by an earlier one would switch the keys
        // off here.
        Util::isTouchDetected = false;
        GenericDialogController::isDialogVisible = false;
        GenericDialogController::currentlyVisibleDialog.reset();
        scene().createObject("Util").addComponent<Util>();
        backend.setController(true);
        // The batch stays open until the constructor ends, so the buttons, their links and the
        // controller are all built within it.
        rt::Engine::ConstructionBatch batch;
        row = &scene().createObject("Row", &canvas->transform());
        row->addComponent<rt::RectTransform>().stretch();
        for (int i = 0; i < kButtons; ++i) {
            std::string name(1, static_cast<char>('A' + i));
            // The centres lie at x = 45, 135, 225, 315 and 405; with a width of 80 the buttons
            // leave gaps of 10 pixels.
            buttons.push_back(&makeButton<GenericButton>(name, {45.0f + 90 * i, 400}, {80, 60}, row));
        }
        // A second loop is needed because the right-hand link points to a button created later. A
        // has no left neighbour, E no right one, and no button gets one above or below.
        for (int i = 0; i < kButtons; ++i) {
            if (i > 0) buttons[i]->tabbingLeft = {buttons[i - 1]};
            if (i + 1 < kButtons) buttons[i]->tabbingRight = {buttons[i + 1]};
        }
        controller = &row->addComponent<ButtonController>();
    }
    ~ButtonControllerTest() override {
        GenericDialogController::isDialogVisible = false;
        Util::isTouchDetected = false;
    }

    // Joins the names of all highlighted buttons, so a second highlight left on by mistake shows
    // up as "AB" instead of passing unnoticed.
    std::string highlighted() const {
        std::string names;
        for (GenericButton* b : buttons) {
            if (b->gameObject().findChild("Highlighter")->activeSelf()) names += b->gameObject().name();
        }
        return names;
    }
    // The active button and the highlighted one can differ, so this is read separately; "-" means
    // there is none.
    std::string active() const { return controller->activeButton ? controller->activeButton->gameObject().name() : "-"; }
    void key(rt::Key k) {
        backend.typeKey(k);
        frames(2);
    }

    rt::GameObject* row = nullptr;
    std::vector<GenericButton*> buttons;
    ButtonController* controller = nullptr;
};

TEST_F(ButtonControllerTest, ArrowKeysWalkTheRowAndReturnPressesTheHighlightedButton) {
    frames(1);
    EXPECT_EQ(controller->listOfButtons.size(), 5u);
    EXPECT_EQ(highlighted(), "A");

    key(rt::Key::Right);
    key(rt::Key::Right);
    EXPECT_EQ(highlighted(), "C");
    key(rt::Key::Left);
    EXPECT_EQ(highlighted(), "B");
    key(rt::Key::Return);
    key(rt::Key::KeypadEnter);
    // Return, the keypad's Enter and joystick button 0 each press the highlighted button once,
    // hence three clicks on B.
    backend.pressJoystickButton(0);
    frames(2);
    EXPECT_EQ(handler->clicks, (std::vector<std::string>{"B", "B", "B"}));
}

TEST_F(ButtonControllerTest, AtTheEndOfTheRowTheButtonStaysActiveButUnhighlighted) {
    frames(1);
    for (int i = 0; i < 4; ++i) key(rt::Key::Right);
    EXPECT_EQ(highlighted(), "E");
    // E has no right neighbour. The highlight goes, but E stays the starting point, which is why
    // the next Left reaches D.
    key(rt::Key::Right);
    EXPECT_EQ(highlighted(), "");
    EXPECT_EQ(active(), "E");
    key(rt::Key::Left);
    EXPECT_EQ(highlighted(), "D");
}

TEST_F(ButtonControllerTest, DisabledOrInactiveNeighboursAreSkipped) {
    // The list is searched in order: B is disabled and C inactive, so D is the first that can take
    // the highlight.
    buttons[0]->tabbingRight = {buttons[1], buttons[2], buttons[3]};
    buttons[1]->Enable(false);
    buttons[2]->gameObject().setActive(false);
    frames(1);
    key(rt::Key::Down);  // no neighbour below: the right-hand list serves
    EXPECT_EQ(highlighted(), "D");
}

TEST_F(ButtonControllerTest, AHeldStickRepeatsFivePerSecondAndTheOtherWayMovesAtOnce) {
    frames(1);
    controller->SetActiveButton(buttons[0]);
    backend.setAxis(rt::Axis::Horizontal, 1);
    // Three moves lead from A to D. The next repeat would come at 0.6 s, just after this wait.
    runSeconds(0.5);  // moves at 0, 0.2 and 0.4 s
    EXPECT_EQ(active(), "D");
    // A change of direction does not wait for the repeat interval: one frame is enough to go back
    // from D to C.
    backend.setAxis(rt::Axis::Horizontal, -1);
    frames(1);
    EXPECT_EQ(active(), "C");
    backend.setAxis(rt::Axis::Horizontal, 0.5f);  // between the dead zone and the move threshold
    // A full second would allow about five repeats if half deflection counted as a move.
    runSeconds(1);
    EXPECT_EQ(active(), "C");
    backend.setAxis(rt::Axis::Horizontal, 0);
    backend.setAxis(rt::Axis::Vertical, 0.9f);  // up, with no neighbour above: the left one
    frames(1);
    EXPECT_EQ(active(), "B");
}

TEST_F(ButtonControllerTest, TouchModeTurnsTheKeysOffUntilADirectionKey) {
    frames(1);
    // This is the centre of B. The extra frames leave time for the click, which arrives a little
    // after the release.
    backend.tap({135, 400});
    frames(4);
    EXPECT_TRUE(Util::isTouchDetected);
    EXPECT_EQ(handler->clicks, std::vector<std::string>{"B"});

    key(rt::Key::Return);
    EXPECT_EQ(handler->clicks.size(), 1u);
    // In touch mode the request is ignored, so A remains active even though B was tapped and D
    // asked for.
    controller->SetActiveButton(buttons[3]);
    EXPECT_EQ(active(), "A");

    // One key press does both: it ends touch mode and moves from A to B.
    key(rt::Key::Right);
    EXPECT_FALSE(Util::isTouchDetected);
    EXPECT_EQ(highlighted(), "B");
}

TEST_F(ButtonControllerTest, KeysLeaveAForeignDialogAlone) {
    auto& dialog = scene().createObject("Dialog").addComponent<GenericDialogController>();
    frames(1);
    // The statics are set by hand to make a dialog current that is not the buttons' handler.
    GenericDialogController::isDialogVisible = true;
    GenericDialogController::currentlyVisibleDialog = &dialog;
    key(rt::Key::Right);
    key(rt::Key::Return);
    EXPECT_EQ(highlighted(), "A");
    EXPECT_TRUE(handler->clicks.empty());

    // Once the buttons report to the visible dialog, they belong to it and the same key works
    // again.
    for (GenericButton* b : buttons) b->mButtonHandler = &dialog;
    key(rt::Key::Right);
    EXPECT_EQ(highlighted(), "B");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The consent question or the web view on top: Return is theirs, not the row's behind them.
TEST_F(ButtonControllerTest, AModalOwnerOnTopKeepsTheKeysFromTheButtonsBehindIt) {
    frames(1);
    rt::GameObject& overlay = scene().createObject("Overlay");
    rt::ModalInput::open(overlay);
    key(rt::Key::Right);
    key(rt::Key::Return);
    EXPECT_EQ(highlighted(), "A");
    EXPECT_TRUE(handler->clicks.empty());
    rt::ModalInput::close(overlay);
    // One click in total: the Return pressed under the overlay is dropped, not kept for later, and
    // the Right pressed there has not moved the highlight off A.
    key(rt::Key::Return);
    EXPECT_EQ(handler->clicks, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace game

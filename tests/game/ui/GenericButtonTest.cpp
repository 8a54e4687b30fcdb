/*
 * Plays pointer gestures on plain and rubber buttons and checks what counts as a click, when the
 * handler hears of it and which child objects show. A plain button reports a release after a short
 * delay and keeps the verdict in mIsClicked, while a rubber button announces the release first and
 * clicks only when its squash is over. The tests therefore count frames or seconds between input
 * and expectation. The rubber tests reuse the plain fixture, and with it the reset of the touch
 * flag and time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "game/ui/GenericButton.h"
#include "game/ui/RubberButton.h"
#include "game/ui/Util.h"
#include "runtime/core/Time.h"

namespace game {
namespace {

using test::ButtonFixture;

// The middle of the 450 x 800 screen. A default button of 200 x 60 here covers x from 125 to 325
// and y from 370 to 430.
constexpr rt::Vec2 kCentre{225, 400};

class GenericButtonTest : public ButtonFixture {
protected:
    GenericButtonTest() { Util::isTouchDetected = false; }
    // Some tests pause the game; restoring the scale here works even if such a test stops halfway.
    ~GenericButtonTest() override { rt::Time::setTimeScale(1); }
};

// One row of the click table. An empty path means the pointer is released where it was pressed;
// `valid` is the verdict expected in mIsClicked, not whether the handler is called.
struct Gesture {
    const char* name;
    std::vector<rt::Vec2> path;  // pointer moves after the press; the release is at the last
    double holdSeconds;
    bool disabled;
    bool valid;
};

// 80 pixels are one world unit: 40 pixels is the tap distance.
const Gesture kGestures[] = {
    {"QuickTap", {}, 0.1, false, true},
    {"SmallWobble", {{235, 405}, {230, 402}}, 0.2, false, true},
    {"HeldStillTwoSeconds", {}, 2.0, false, true},
    {"HeldThreeSeconds", {}, 3.0, false, false},
    {"HeldWhileMovingTwentyPixels", {{245, 400}}, 0.6, false, false},
    {"DraggedBeyondTheTapDistance", {{300, 400}, {380, 400}}, 0.1, false, false},
    {"ReleasedOutside", {{225, 600}}, 0.1, false, false},
    {"DisabledButtonStillTakesTouches", {}, 0.1, true, true},
};

TEST_F(GenericButtonTest, WhatCountsAsAClick) {
    // The rows bracket the limits. Holding still is valid for 2 s but not for 3 s; a 20-pixel move
    // is under the 40-pixel tap distance, yet fails when held for 0.6 s; a move of 75 pixels fails
    // even when quick.
    for (const Gesture& g : kGestures) {
        auto& button = makeButton<GenericButton>(g.name, kCentre);
        button.Enable(!g.disabled);
        frames(1);
        // The handler is shared by all rows, so clicks of the previous one have to go.
        handler->clicks.clear();

        press(kCentre, g.path, g.holdSeconds);
        EXPECT_FALSE(button.isMouseDown) << g.name;
        // The report comes about 0.01 s after the release; this wait covers it.
        runSeconds(0.02);

        EXPECT_EQ(button.mIsClicked, g.valid) << g.name;
        // A plain button reports every release; the validity is the handler's to read.
        EXPECT_EQ(handler->clicks, std::vector<std::string>{g.name}) << g.name;
        EXPECT_TRUE(Util::isTouchDetected) << g.name;
        // The buttons share one position, so the old one has to leave before the next is pressed.
        button.gameObject().destroyImmediate();
    }
}

TEST_F(GenericButtonTest, PressShowsTheDownStateUntilReleaseOrExit) {
    auto& button = makeButton<GenericButton>("Play", kCentre);
    frames(1);
    rt::GameObject& down = childOf(button, "DownState");
    EXPECT_FALSE(down.activeSelf());

    backend.pressPointer(kCentre);
    frames(1);
    EXPECT_TRUE(down.activeSelf());
    EXPECT_TRUE(button.isMouseDown);

    // 300 pixels above the centre is outside the button. Leaving it ends the press at once,
    // without waiting for the release.
    backend.movePointer({225, 700});
    frames(1);
    EXPECT_FALSE(down.activeSelf());
    EXPECT_FALSE(button.isMouseDown);
    backend.releasePointer({225, 700});
    frames(2);
    EXPECT_FALSE(button.mIsClicked);
}

TEST_F(GenericButtonTest, APlainClickArrivesAHundredthLaterOrAtOnceWhilePaused) {
    auto& button = makeButton<GenericButton>("Play", kCentre);
    frames(1);
    backend.tap(kCentre);
    // Two frames cover the press and the release, but the delay is still running, so the click
    // shows up only in the third.
    frames(2);
    EXPECT_TRUE(handler->clicks.empty());
    frames(1);
    EXPECT_EQ(handler->clicks.size(), 1u);

    // A delay on scaled time would not end while the scale is 0, so the paused button reports
    // directly and two frames suffice.
    rt::Time::setTimeScale(0);
    backend.tap(kCentre);
    frames(2);
    EXPECT_EQ(handler->clicks.size(), 2u);
    EXPECT_TRUE(button.mIsClicked);
    EXPECT_FALSE(childOf(button, "DownState").activeSelf());
}

TEST_F(GenericButtonTest, ButtonsWithoutAHandlerFindTheScreenControllerOrDropClicks) {
    // The object's name matters: a button without a handler looks for this one. The fixture's own
    // handler sits on an object called "Handler" and is not picked up.
    auto& controller = scene().createObject("ScreenController").addComponent<test::RecordingHandler>();
    auto& found = makeButton<GenericButton>("Found", kCentre);
    // Cleared before the first frame, so the button finds itself without a handler when it starts.
    found.mButtonHandler.reset();
    frames(1);
    EXPECT_EQ(found.mButtonHandler.get(), &controller);

    // With the controller gone the second button finds nothing. Its click is still judged valid
    // but reaches nobody.
    controller.gameObject().destroyImmediate();
    auto& lonely = makeButton<GenericButton>("Lonely", {225, 200});
    lonely.mButtonHandler.reset();
    frames(1);
    backend.tap({225, 200});
    frames(4);
    EXPECT_TRUE(lonely.mIsClicked);
    EXPECT_TRUE(handler->clicks.empty());
}

TEST_F(GenericButtonTest, LabelsHighlightAndDisabledLookFollowTheirChildren) {
    auto& button = makeButton<GenericButton>("Play", kCentre);
    // Set before the first frame, so the label is copied into the Text child when the button
    // starts.
    button.mLabel = "PLAY";
    frames(1);
    EXPECT_EQ(childOf(button, "Text").getComponent<rt::Text>()->text, "PLAY");
    button.SetText("AGAIN");
    EXPECT_EQ(childOf(button, "Text").getComponent<rt::Text>()->text, "AGAIN");
    EXPECT_EQ(button.mLabel, "AGAIN");

    EXPECT_FALSE(childOf(button, "Highlighter").activeSelf());
    button.Highlight();
    EXPECT_TRUE(childOf(button, "Highlighter").activeSelf());
    button.Unhighlight();
    EXPECT_FALSE(childOf(button, "Highlighter").activeSelf());

    button.Enable(false);
    EXPECT_TRUE(childOf(button, "DisabledState").activeSelf());
    EXPECT_FALSE(button.IsEnabled());
    button.Enable(true);
    EXPECT_FALSE(childOf(button, "DisabledState").activeSelf());
}

TEST_F(GenericButtonTest, TheDefaultHandlerLogsAndRefusesTabbing) {
    // The base handler is used directly, so what follows exercises its default methods.
    auto& plain = scene().createObject("Plain").addComponent<IButtonHandler>();
    auto& button = makeButton<GenericButton>("PolicyButton", kCentre);
    button.mButtonHandler = &plain;
    frames(1);

    plain.HandleButtonPreClick(button);
    button.HandleKeyDownFromNonTouch();
    EXPECT_TRUE(logged("IButtonHandler::HandleButtonPreClick"));
    EXPECT_TRUE(logged("IButtonHandler::HandleButtonClick PolicyButton"));
    EXPECT_FALSE(plain.HandleButtonDown(button));
    // No tabbing lists are set and the handler declines, so each direction returns false.
    EXPECT_FALSE(button.HandleTabbingLeft() || button.HandleTabbingRight() || button.HandleTabbingUp() ||
                 button.HandleTabbingDown());
}

TEST_F(GenericButtonTest, SetVisibleParksTheButtonFarAway) {
    auto& button = makeButton<GenericButton>("Play", kCentre);
    // Showing the button again puts it back at visiblePosition, so that has to hold the real place
    // before the first call.
    button.visiblePosition = {kCentre.x, kCentre.y, 0};
    button.SetVisible(false);
    // Hiding works by moving the button far off the screen to y = 20000.
    EXPECT_EQ(button.gameObject().getComponent<rt::RectTransform>()->anchoredPosition.y, 20000);
    button.SetVisible(true);
    EXPECT_EQ(button.gameObject().getComponent<rt::RectTransform>()->anchoredPosition.y, kCentre.y);
}

class RubberButtonTest : public GenericButtonTest {};

TEST_F(RubberButtonTest, EveryReleaseIsPreClickedButOnlyAValidOneClicksAfterTheSquash) {
    auto& button = makeButton<RubberButton>("Rubber", kCentre);
    frames(1);

    // The release is 250 pixels above the centre, outside the button: it is announced as a
    // pre-click but must not lead to a click.
    press(kCentre, {{225, 650}}, 0.1);
    // Longer than the squash, so a click that was merely late would be caught too.
    runSeconds(0.5);
    EXPECT_EQ(handler->preClicks.size(), 1u);
    EXPECT_TRUE(handler->clicks.empty());
    EXPECT_FALSE(childOf(button, "DownState").activeSelf());

    backend.tap(kCentre);
    frames(2);
    EXPECT_EQ(handler->preClicks.size(), 2u);
    EXPECT_TRUE(handler->clicks.empty());
    frames(1);
    // The squash starts by widening the button, and the click is held back while it runs.
    EXPECT_GT(button.transform().localScale().x, 1.0f);
    runSeconds(0.1);
    EXPECT_TRUE(handler->clicks.empty());
    // Measured from the third frame, the squash ends between 0.1 and 0.2 s; by then the scale is
    // back to exactly 1.
    runSeconds(0.1);
    EXPECT_EQ(handler->clicks, std::vector<std::string>{"Rubber"});
    EXPECT_EQ(button.transform().localScale(), (rt::Vec3{1, 1, 1}));
}

TEST_F(RubberButtonTest, TheSquashRunsWhileTheGameIsPaused) {
    makeButton<RubberButton>("Rubber", kCentre);
    frames(1);
    // Unlike the plain button, which skips its delay when paused, the rubber button still plays
    // its squash, so that must run on unscaled time.
    rt::Time::setTimeScale(0);
    backend.tap(kCentre);
    runSeconds(0.3);
    EXPECT_EQ(handler->clicks, std::vector<std::string>{"Rubber"});
}

TEST_F(RubberButtonTest, TheKeyboardPressSquashesAndClicks) {
    auto& button = makeButton<RubberButton>("Rubber", kCentre);
    frames(1);
    button.HandleKeyDownFromNonTouch();
    // The pre-click happens inside the key call itself, before any frame has run.
    EXPECT_EQ(handler->preClicks.size(), 1u);
    runSeconds(0.3);
    EXPECT_EQ(handler->clicks.size(), 1u);
}

}  // namespace
}  // namespace game

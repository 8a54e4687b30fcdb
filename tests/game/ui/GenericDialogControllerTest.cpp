/*
 * Opens and closes world-space dialogs and checks their growth, delayed deactivation, shared
 * visibility flag, button handling and closing message. makeDialog builds a dialog whose buttons
 * report to it, and a first frame lets it record its scene scale and hide itself before a test
 * calls Show. Which dialog is current is held in static members of GenericDialogController, shared
 * by all dialogs. Timing matters throughout: growing and hiding take about half a second, and
 * clicks are refused while the dialog grows.
 */
#include <gtest/gtest.h>

#include <string>

#include "ButtonFixture.h"
#include "game/ui/GenericDialogController.h"
#include "game/ui/MessageDialogController.h"
#include "game/ui/YesNoDialogController.h"
#include "runtime/core/Input.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {
namespace {

// Records the closing message a dialog sends to its tagged target.
class ClosedReceiver : public rt::Component {
public:
    void awake() override {
        // The subscription is made on awake, and each "DialogClosed" message adds its value as a
        // float, so the list shows how often it came as well as what it carried.
        on("DialogClosed", [this](const rt::MessageValue& v) { received.push_back(v.asFloat()); });
    }
    std::vector<float> received;
};

class GenericDialogControllerTest : public test::ButtonFixture {
protected:
    ~GenericDialogControllerTest() override {
        GenericDialogController::isDialogVisible = false;
        // The pointer is static; cleared here, it cannot carry a dialog of this test into the
        // next.
        GenericDialogController::currentlyVisibleDialog.reset();
    }

    // A world-space dialog with a sprite, a "Text" label and the named buttons, reporting to it.
    template <class T = GenericDialogController>
    T& makeDialog(const std::string& name, std::initializer_list<const char*> buttons = {}) {
        rt::Engine::ConstructionBatch batch;
        auto& o = scene().createObject(name);
        // A scale other than 1 shows whether the dialog returns to the scene's value or merely to
        // 1.
        o.transform().setLocalScale({2, 2, 1});
        o.addComponent<rt::SpriteRenderer>();
        auto& text = scene().createObject("Text", &o.transform());
        text.addComponent<rt::Text>();
        T& dialog = o.template addComponent<T>();
        for (const char* b : buttons) {
            auto& button = scene().createObject(b, &o.transform()).addComponent<GenericButton>();
            // The dialog replaces the fixture's recorder as handler, so its own reaction to the
            // buttons is what gets tested.
            button.mButtonHandler = &dialog;
        }
        return dialog;
    }
    GenericButton& buttonOf(GenericDialogController& dialog, const char* name) {
        // The button must be among the names given to makeDialog; neither lookup is checked.
        return *dialog.gameObject().findChild(name)->getComponent<GenericButton>();
    }
};

TEST_F(GenericDialogControllerTest, ShowingGrowsFromNothingAtTheScreenCentreToItsSceneScale) {
    auto& dialog = makeDialog("Dialog");
    frames(1);
    EXPECT_FALSE(dialog.gameObject().activeSelf()) << "hidden after its first frame";
    EXPECT_EQ(dialog.originalScaling.x, 2);

    dialog.Show(true, true);
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    // Checked before any frame runs, so Show itself must set the starting scale of 0, or the
    // full-size dialog could flash up first.
    EXPECT_EQ(dialog.transform().localScale().x, 0);
    EXPECT_NEAR(dialog.transform().position().x, 0, 1e-4);
    EXPECT_NEAR(dialog.transform().localEulerAngles().x, 1, 1e-3) << "a slight turn that unwinds";
    // Partway through the growth the scale is between 0.5 and 1.5 of the final 2; at 0.55 s in
    // total it has arrived.
    runSeconds(0.25);
    EXPECT_GT(dialog.transform().localScale().x, 0.5f);
    EXPECT_LT(dialog.transform().localScale().x, 1.5f);
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 2);
    EXPECT_NEAR(dialog.transform().localEulerAngles().x, 0, 1e-3);
    EXPECT_TRUE(dialog.gameObject().getComponent<rt::SpriteRenderer>()->enabled());
}

TEST_F(GenericDialogControllerTest, HidingClearsTheFlagAtOnceAndDeactivatesHalfASecondLater) {
    auto& dialog = makeDialog("Dialog");
    frames(1);
    dialog.Show(true, false);
    runSeconds(0.6);
    EXPECT_TRUE(GenericDialogController::isDialogVisible);

    dialog.Show(false, false);
    EXPECT_FALSE(GenericDialogController::isDialogVisible);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    // The object is still active 0.45 s after the call and gone at 0.55 s, which brackets the half
    // second.
    runSeconds(0.45);
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    runSeconds(0.1);
    EXPECT_FALSE(dialog.gameObject().activeSelf());
}

TEST_F(GenericDialogControllerTest, TheFlagRecordsOnlyTheLastChangeOfTwoDialogs) {
    auto& first = makeDialog("First");
    auto& second = makeDialog("Second");
    frames(1);
    first.Show(true, false);
    second.Show(true, false);
    EXPECT_EQ(GenericDialogController::currentlyVisibleDialog.get(), &second);
    EXPECT_TRUE(GenericDialogController::isDialogVisible);

    // There is one flag for all dialogs, so hiding the first clears it and the current pointer,
    // although the pointer named the second. IsVisible is kept per dialog and is not affected.
    first.Show(false, false);
    EXPECT_FALSE(GenericDialogController::isDialogVisible) << "even though the second is still on screen";
    EXPECT_EQ(GenericDialogController::currentlyVisibleDialog.get(), nullptr);
    EXPECT_TRUE(second.IsVisible());
}

TEST_F(GenericDialogControllerTest, ADialogShownAgainWithinItsHideDelayStays) {
    auto& dialog = makeDialog("Dialog");
    frames(1);
    dialog.Show(true, false);
    runSeconds(0.6);
    dialog.Show(false, false);
    runSeconds(0.2);
    // The first hide is due 0.5 s after its call, which is 0.3 s from here. It has to be
    // cancelled, or the dialog would vanish during the one-second wait.
    dialog.Show(true, false);
    runSeconds(1.0);
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(GenericDialogController::isDialogVisible);
}

TEST_F(GenericDialogControllerTest, ReturnHidesTheCurrentDialogWithoutAnimation) {
    auto& dialog = makeDialog("Dialog");
    frames(1);
    dialog.Show(true, false);
    runSeconds(0.6);
    backend.typeKey(rt::Key::Return);
    // Two frames are far less than the half second of a normal hide, so the key must close the
    // dialog directly.
    frames(2);
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    EXPECT_FALSE(GenericDialogController::isDialogVisible);
}

TEST_F(GenericDialogControllerTest, ButtonsAreDispatchedByNameAndRefusedWhileTheDialogAnimates) {
    auto& dialog = makeDialog("Dialog", {"CloseDialogButton"});
    auto& target = scene().createObject("Target");
    // The dialog finds the receiver of its closing message by this tag, not by a pointer.
    target.setTag("Board");
    auto& receiver = target.addComponent<ClosedReceiver>();
    dialog.dialogClosedFunction.targetTag = "Board";
    dialog.dialogClosedFunction.functionParameter = 3;
    frames(1);

    dialog.Show(true, false);
    // No frame has run since Show, so the dialog is still growing. A refused click must neither
    // close it nor send the message.
    dialog.HandleButtonClick(buttonOf(dialog, "CloseDialogButton"));
    EXPECT_TRUE(dialog.IsVisible()) << "a click while it grows is refused";
    EXPECT_TRUE(receiver.received.empty());

    runSeconds(0.6);
    dialog.HandleButtonClick(buttonOf(dialog, "CloseDialogButton"));
    EXPECT_FALSE(dialog.IsVisible());
    // The message goes out within the click, without waiting for the hide to finish, and just
    // once.
    EXPECT_EQ(receiver.received, std::vector<float>{3});
}

TEST_F(GenericDialogControllerTest, YesIsReportedOnlyAfterAClickOnTheYesButton) {
    auto& dialog = makeDialog<YesNoDialogController>("Question", {"YesButton", "NoButton"});
    frames(1);
    struct Step {
        const char* click;
        bool isYes;
    };
    // The order matters: the last step clicks nothing after a Yes, which proves that Show clears
    // the old answer.
    for (Step step : {Step{"NoButton", false}, Step{"YesButton", true}, Step{nullptr, false}}) {
        dialog.Show(true, false, "Play again?");
        runSeconds(0.6);
        if (step.click) dialog.HandleButtonClick(buttonOf(dialog, step.click));
        EXPECT_EQ(dialog.isYes, step.isYes) << (step.click ? step.click : "shown again");
    }
}

TEST_F(GenericDialogControllerTest, AMessageDialogShowsItsTextAndOkSlidesItAway) {
    auto& dialog = makeDialog<MessageDialogController>("Message", {"OkButton"});
    frames(1);
    dialog.Show(true, false, "Well played");
    EXPECT_EQ(dialog.textField->text, "Well played");
    runSeconds(0.6);
    // The dialog's place and its parking place are set by hand, 9 units apart, so the slide has a
    // distance to cover.
    dialog.transform().setPosition({0, 0, 0});
    dialog.transformOriginalPosition = {0, 9, 0};
    dialog.HandleButtonClick(buttonOf(dialog, "OkButton"));
    // Long enough for the slide to finish, so the dialog must be at rest in its parking place.
    runSeconds(1.6);
    EXPECT_NEAR(dialog.transform().position().y, 9, 1e-3) << "parked where the scene placed it";
    // This kind of dialog goes away by moving: unlike the generic one, it stays active after
    // closing.
    EXPECT_TRUE(dialog.gameObject().activeSelf());
}

}  // namespace
}  // namespace game

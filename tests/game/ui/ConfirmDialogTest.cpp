/*
 * Shows and hides a confirm dialog, with and without animation, and follows its visibility flag,
 * activation, animator parameters and backdrop. build() makes a small canvas like that of the
 * scenes and leaves the dialog inactive; a frame then runs before a test calls Show. With an
 * animator, hiding takes two steps, first the flag and later the deactivation, so the tests
 * advance time between their checks. The backdrop has an animator of its own, which the dialog
 * drives as well.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/DialogAnimations.h"
#include "game/ui/DialogLook.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Animator.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/InterfaceLayers.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game {
namespace {

class ConfirmDialogTest : public test::HeadlessTest {
protected:
    // A canvas with the backdrop "BlackArea" and one dialog with a message line, as the scenes
    // build them; `animated` gives the dialog its animation controller.
    ConfirmDialog& build(bool animated, bool withBackdrop = true) {
        rt::Engine::ConstructionBatch batch;
        auto& canvas = scene().createObject("Canvas");
        canvas.addComponent<rt::Canvas>();
        // Without the backdrop there is no "BlackArea" to find, and the dialog has to manage
        // without its animator.
        if (withBackdrop) {
            auto& shade = DialogLook::shade(scene(), canvas, "BlackArea", DialogLook::kShade);
            backdrop = &shade;
            DialogAnimations::backdrop(shade.gameObject(), shade, DialogLook::kShade.a);
        }
        auto& dialog = DialogLook::element(scene(), canvas, "ExitConfirmDialog", DialogLook::kCentre, {0, 0}, {300, 200});
        auto& body = DialogLook::element(scene(), dialog, "Body", DialogLook::kCentre, {0, 0}, {300, 200});
        // The message sits inside Body, two levels below the dialog, so the search for the text
        // has to go deeper than direct children.
        message = &DialogLook::label(DialogLook::element(scene(), body, "Message", DialogLook::kCentre, {0, 40}, {280, 60}),
                                     "", 20, DialogLook::kInk);
        if (animated) DialogAnimations::dialog(dialog);
        auto& c = dialog.addComponent<ConfirmDialog>();
        // The dialog starts hidden, so Show has to activate it itself.
        dialog.setActive(false);
        return c;
    }
    // Asks what a touch near the corner hits, well clear of the centred 300 x 200 dialog. The test
    // must have built the backdrop, since the pointer is dereferenced.
    bool backdropCatchesTouches() {
        std::vector<rt::Canvas*> canvases;
        std::vector<rt::Canvas::Item> items;
        return rt::InterfaceLayers::hitTest({10, 10}, canvases, items) == &backdrop->gameObject();
    }

    rt::Image* backdrop = nullptr;
    rt::Text* message = nullptr;
};

TEST_F(ConfirmDialogTest, AnimatedDialogPopsInAndDeactivatesAfterItsHideAnimation) {
    ConfirmDialog& dialog = build(true);
    frames(1);
    dialog.Show("Quit the game?");
    // An ASSERT, because the backdrop checks further down make no sense without this animator.
    ASSERT_NE(dialog.blackAreaAnimator, nullptr) << "the backdrop is found by its name";
    EXPECT_TRUE(dialog.isVisible);
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_EQ(message->text, "Quit the game?") << "the first text among the children takes the message";
    // The extra 0.05 s carries the clock past the end of the animation, so the scale has reached
    // exactly 1.
    runSeconds(DialogAnimations::kShowSeconds + 0.05);
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 1.0f);
    EXPECT_TRUE(backdropCatchesTouches()) << "the darkened backdrop keeps touches from the screen behind";

    dialog.Hide();
    EXPECT_FALSE(dialog.isVisible);
    EXPECT_TRUE(dialog.gameObject().activeSelf()) << "the hide animation plays first";
    runSeconds(DialogAnimations::kHideSeconds + 0.05);
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    // The backdrop is given its own fading time on top of the dialog's before it has to let
    // touches through.
    runSeconds(DialogAnimations::kBackdropSeconds);
    EXPECT_FALSE(backdropCatchesTouches()) << "the cleared backdrop lets touches through";
}

TEST_F(ConfirmDialogTest, AnimationsRunWhileTheGameIsPaused) {
    ConfirmDialog& dialog = build(true);
    frames(1);
    // With a time scale of 0 scaled time stands still, so both the pop-in and the deactivation
    // must run on unscaled time.
    rt::Time::setTimeScale(0);
    dialog.Show();
    runSeconds(DialogAnimations::kShowSeconds + 0.05);
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 1.0f);
    dialog.Hide();
    runSeconds(DialogAnimations::kHideSeconds + 0.05);
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    // The time scale is global; left at 0 it would freeze later tests that rely on scaled time.
    rt::Time::setTimeScale(1);
}

TEST_F(ConfirmDialogTest, ParametersFollowShowHideAndReset) {
    ConfirmDialog& dialog = build(true);
    frames(1);
    dialog.Show();
    EXPECT_FALSE(dialog.animator->getBool("Off"));
    dialog.Hide();
    EXPECT_FALSE(dialog.animator->getBool("On"));
    EXPECT_TRUE(dialog.animator->getBool("Off"));
    // "Off" is both a bool and a trigger. No frame runs between Hide and this check, so the
    // trigger has not been used up yet.
    EXPECT_TRUE(dialog.animator->isTriggerSet("Off"));
    EXPECT_FALSE(dialog.blackAreaAnimator->getBool("Running"));
    // After Hide the "Off" bool is still set; the reset clears both bools, so neither state is
    // requested any more.
    dialog.ResetAnimationParameters();
    EXPECT_FALSE(dialog.animator->getBool("On"));
    EXPECT_FALSE(dialog.animator->getBool("Off"));
}

TEST_F(ConfirmDialogTest, WithoutAnimatorItAppearsAndDisappearsByActivation) {
    // Neither animator exists, so Show and Hide must cope with two null pointers.
    ConfirmDialog& dialog = build(false, false);
    frames(1);
    EXPECT_EQ(dialog.animator, nullptr);
    EXPECT_EQ(dialog.blackAreaAnimator, nullptr);
    dialog.Show();
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    // No frame runs before the next check: with no animation to wait for, Hide deactivates the
    // object within the call.
    dialog.Hide();
    EXPECT_FALSE(dialog.gameObject().activeSelf()) << "at once";
}

}  // namespace
}  // namespace game

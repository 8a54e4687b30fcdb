/*
 * Checks an animator whose states drive a dialog's scale and whose transitions are led by triggers
 * and booleans. The fixture sets up the states and transitions; the tests set parameters and step
 * the backend, since transitions are taken as frames run. They then read the current state, the
 * leftover triggers and the dialog itself.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Animator.h"

namespace {

// The confirm dialog's controller: "On" pops it in, "Off" (trigger and bool) pops it out and
// hides the object at the end.
class AnimatorTest : public HeadlessFixture {
protected:
    // The members below are initialised before this body runs, so dialog and animator are ready to
    // use.
    AnimatorTest() {
        // A state has a duration, a pose function of the progress p from 0 to 1, and an end
        // action, which is empty here.
        animator.addState("Shown", {0.5, [this](float p) { dialog.transform().setLocalScale({p, p, 1}); }, {}});
        animator.addState("Hidden", {0.25,
                                     [this](float p) { dialog.transform().setLocalScale({1 - p, 1 - p, 1}); },
                                     [this] { dialog.setActive(false); }});
        animator.onTrigger("On", "Shown");
        animator.onTrigger("Off", "Hidden");
        animator.whenBool("Off", true, "Hidden");
    }
    rt::GameObject& dialog = scene().createObject("Dialog");
    // Has to follow dialog, which it is added to.
    rt::Animator& animator = dialog.addComponent<rt::Animator>();
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAndIsConsumed) {
    animator.setTrigger("On");
    // One frame is enough to take the transition and use up the trigger.
    backend.step();
    EXPECT_EQ(animator.currentState(), "Shown");
    EXPECT_FALSE(animator.isTriggerSet("On"));
    // Together with the step above this exceeds the 0.5 s of the state, so p has reached 1.
    backend.runFor(0.5);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 1);
}

TEST_F(AnimatorTest, ABooleanLeadsIntoItsStateAndTheEndActionRuns) {
    animator.setTrigger("On");
    // Lets the half second of Shown finish before the boolean asks for Hidden.
    backend.runFor(1);
    animator.setBool("Off", true);
    // Twice the 0.25 s of Hidden, so its end action has run.
    backend.runFor(0.5);
    EXPECT_EQ(animator.currentState(), "Hidden");
    EXPECT_FALSE(dialog.activeSelf());
}

TEST_F(AnimatorTest, ATriggerWithoutAMatchingTransitionWaits) {
    animator.setTrigger("Running");
    backend.step(3);
    EXPECT_TRUE(animator.isTriggerSet("Running"));
    // No state has been entered yet, and the name is empty until one is.
    EXPECT_EQ(animator.currentState(), "");
    animator.resetTrigger("Running");
    EXPECT_FALSE(animator.isTriggerSet("Running"));
}

TEST_F(AnimatorTest, TheInitialStateShowsItsEndPose) {
    animator.setInitialState("Hidden");
    // The pose is applied at once with p at 1, a scale of 1 - 1 = 0, without a frame being run.
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 0);
    EXPECT_TRUE(dialog.activeSelf()) << "the end action is for a played state";
}

}  // namespace

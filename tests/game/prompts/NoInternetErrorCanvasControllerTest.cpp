/*
 * Checks that at most one connection notice exists at a time and that its canvas scaling follows
 * the screen shape. CreateInstance returns the notice already shown, and the static instance is
 * cleared however the notice is destroyed, so the next error can create a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "PromptTest.h"
#include "game/prompts/NoInternetErrorCanvasController.h"
#include "runtime/gfx/Canvas.h"

namespace game {
namespace {

using Notice = NoInternetErrorCanvasController;

class NoInternetErrorCanvasControllerTest : public test::PromptTest {};

TEST_F(NoInternetErrorCanvasControllerTest, OneNoticeAtATimeClosedByItsButton) {
    Notice* notice = Notice::CreateInstance();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Notice::CreateInstance(), notice) << "a second error while it is shown makes nothing";
    frames(1);
    EXPECT_EQ(scene().findObjectsOfType<Notice>().size(), 1u);

    ASSERT_TRUE(tapOn("CloseButton"));
    EXPECT_FALSE(Notice::instance);
    EXPECT_TRUE(scene().findObjectsOfType<Notice>().empty());
    EXPECT_NE(Notice::CreateInstance(), nullptr) << "the next error shows it again";
}

TEST_F(NoInternetErrorCanvasControllerTest, DestroyedByAnyPathItForgetsItself) {
    Notice::CreateInstance();
    frames(1);
    // Destroys the object directly instead of using the close button, so clearing the static
    // pointer can't depend on the button's handler.
    Notice::instance->gameObject().destroy();
    frames(1);
    EXPECT_FALSE(Notice::instance);
    Notice::StaticInitiateSelfDestruct();  // none left: nothing happens
}

TEST_F(NoInternetErrorCanvasControllerTest, TheLayoutFollowsTheShapeOfTheSafeArea) {
    struct Case {
        int width, height;
        const char* layout;
        float match;
    };
    // The width-to-height ratios are 0.5625, 1, about 1.78, about 3.33 and 0.25. The same notice
    // is resized through all of them, with a few frames each time for the layout to catch up.
    const Case cases[] = {
        {450, 800, "TallScaling", 0.234f},
        {800, 800, "SquareishScaling", 0.763f},
        {800, 450, "WideScaling", 0.839f},
        {1500, 450, "VeryWideScaling", 0.972f},
        {200, 800, "VeryVeryTallScaling", 0.114f},
    };
    Notice* notice = Notice::CreateInstance();
    for (const Case& c : cases) {
        backend.setScreenSize(c.width, c.height);
        frames(3);
        EXPECT_EQ(notice->currentAspectRatioStr, c.layout) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(notice->canvasScaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
        EXPECT_EQ(notice->canvasScaler->referenceWidth, 600);
        EXPECT_EQ(notice->canvasScaler->referenceHeight, 800);
    }
}

}  // namespace
}  // namespace game

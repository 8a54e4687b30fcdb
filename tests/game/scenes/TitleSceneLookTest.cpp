/*
 * Opens the title scene at six window sizes and walks through its screens and prompts at each,
 * measuring the controls and saving a picture of every stop. Screens are changed by calling the
 * handlers directly, so a button that lies out of reach is reported by the measurements and does
 * not stop the walk. Each stop is closed again before the next opens, and waits let slides and
 * pop-ins end so that final positions are measured. The fixture's width and height must match the
 * window, since the button check compares against them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFit.h"
#include "HeadlessTest.h"
#include "game/menus/ScreenUIManager.h"
#include "game/menus/UIEvents.h"
#include "game/prompts/NoInternetErrorCanvasController.h"
#include "game/prompts/RateDialogController.h"
#include "game/scenes/TitleScene.h"
#include "game/shell/LoadingScreenController.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/RectTransform.h"

namespace game {
namespace {

// The title scene as a player sees it, at phone and desktop window sizes. The pictures stay in
// the test's folder for people to look at.
class TitleSceneLookTest : public test::HeadlessTest {
protected:
    // The size is set before the load so that the scene is first laid out for it. The loading
    // controller's static state is reset because one test opens the title several times. Three
    // frames cover the load, the loading screen's frame and the title.
    void openTitle(int width, int height) {
        backend.setScreenSize(width, height);
        LoadingScreenController::ResetForTests();
        TitleScene::registerIn(engine.scenes());
        engine.scenes().load(TitleScene::kName);
        frames(3);
    }
    ScreenUIManager& manager() { return *scene().findObjectOfType<ScreenUIManager>(); }
    // Every button on show lies inside the window and is at least a thumb (44 points) tall.
    void expectButtonsFit(const std::string& where) {
        int seen = 0;
        // Only buttons below this canvas are measured, so prompts with a canvas of their own are
        // left to expectControlsFit. The title scene must be loaded, as the canvas is used without
        // a check.
        const rt::GameObject* canvas = scene().find("Interface");
        for (rt::Button* b : scene().findObjectsOfType<rt::Button>()) {
            if (!b->gameObject().activeInHierarchy() || !b->transform().isChildOf(canvas->transform())) continue;
            ++seen;
            const rt::Rect r = b->gameObject().getComponent<rt::RectTransform>()->screenRect();
            const std::string name = where + " " + b->gameObject().name();
            EXPECT_GE(r.height, 44) << name;
            EXPECT_GE(r.x, 0) << name;
            EXPECT_GE(r.y, 0) << name;
            // Left and top are checked against zero and right and bottom against the window, so a
            // button may touch an edge but not cross it.
            EXPECT_LE(r.x + r.width, backend_width_) << name;
            EXPECT_LE(r.y + r.height, backend_height_) << name;
        }
        // Without this, a screen that showed no buttons at all would pass.
        EXPECT_GT(seen, 0) << where;
    }
    void settle() { runSeconds(TitleScene::kScreenTransitionMilliseconds / 1000.0 + 0.1); }

    // Zero until the test sets them; a check made before that would fail for each button it
    // measures.
    int backend_width_ = 0;
    int backend_height_ = 0;
};

TEST_F(TitleSceneLookTest, EveryScreenFitsPhonesAndWindows) {
    struct Size {
        int width, height;
    };
    // The sizes mix upright and sideways shapes, from 360 by 640 up to 1280 by 720. The tag built
    // from each goes into failure messages and picture names, so no size overwrites another's
    // pictures.
    for (Size size : {Size{450, 800}, Size{360, 640}, Size{390, 844}, Size{844, 390}, Size{800, 450}, Size{1280, 720}}) {
        backend_width_ = size.width;
        backend_height_ = size.height;
        openTitle(size.width, size.height);
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        expectButtonsFit(tag + " title");
        test::expectControlsFit(*scene().find("TitleScreen"), size.width, size.height);
        ASSERT_TRUE(backend.saveScreenshot("title-" + tag + ".png"));

        manager().OnPlayButtonClicked();
        // During a slide the buttons are partly outside the window and further transitions are
        // refused, so both the check and the way back depend on this wait.
        settle();
        expectButtonsFit(tag + " options");
        test::expectControlsFit(*scene().find("OptionsScreen"), size.width, size.height);
        ASSERT_TRUE(backend.saveScreenshot("options-" + tag + ".png"));
        // Going back to the title matters: the help transition below starts from there.
        manager().OnOptionsBackButtonClicked();
        settle();

        manager().OnHelpButtonClicked();
        settle();
        expectButtonsFit(tag + " help");
        ASSERT_TRUE(backend.saveScreenshot("help-" + tag + ".png"));
        manager().OnHelpBackButtonClicked();
        settle();

        manager().ShowStatDialog();
        // The statistics dialog appears without a slide, so one frame is enough to lay it out.
        frames(1);
        expectButtonsFit(tag + " statistics");
        test::expectControlsFit(*scene().find("StatDialog"), size.width, size.height);
        ASSERT_TRUE(backend.saveScreenshot("statistics-" + tag + ".png"));
        manager().HideStatDialog();

        UIEvents::instance->ShowExitConfirmDialog();
        // The confirmation grows as it pops in; measured too early, its buttons would be smaller
        // than they end up.
        runSeconds(0.4);
        test::expectControlsFit(*scene().find("ExitConfirmDialog"), size.width, size.height);
        ASSERT_TRUE(backend.saveScreenshot("exit-" + tag + ".png"));
        UIEvents::instance->HideExitGameDialog();
        runSeconds(0.4);

        RateDialogController* rate = RateDialogController::CreateInstance(true);
        runSeconds(0.4);
        test::expectControlsFit(rate->gameObject(), size.width, size.height);
        ASSERT_TRUE(backend.saveScreenshot("rate-" + tag + ".png"));
        rate->OnRateLaterButton();
        // The prompt needs time to close before the notice is opened, or it would still be in the
        // next picture.
        runSeconds(0.6);

        NoInternetErrorCanvasController* notice = NoInternetErrorCanvasController::CreateInstance();
        frames(4);
        test::expectControlsFit(notice->gameObject(), size.width, size.height);
        ASSERT_TRUE(backend.saveScreenshot("no-connection-" + tag + ".png"));
        notice->SelfDestruct();
        // This frame lets the removal take effect before the next size loads the scene again.
        frames(1);
    }
}

}  // namespace
}  // namespace game

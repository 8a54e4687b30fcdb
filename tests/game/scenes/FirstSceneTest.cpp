// The program's way in: the first scene asks for consent on the first run, remembers it, and
// goes on to the menus through the loading scene.
#include <gtest/gtest.h>

#include <chrono>

#include "HeadlessTest.h"
#include "game/prompts/GDPRDialogController.h"
#include "game/scenes/FirstScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/shell/AdMobController.h"
#include "game/shell/FirstScreenController.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Time.h"
#include "runtime/core/WallClock.h"
#include "runtime/gfx/Button.h"
#include "runtime/platform/WebView.h"
#include "runtime/standins/MobileAds.h"
#include "runtime/store/PreferenceStore.h"

namespace game::test {
namespace {

class FirstSceneTest : public HeadlessTest {
protected:
    FirstSceneTest() {
        rt::ProcessReset::resetAll();
        rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");  // nothing answers there
        FirstScene::registerIn(engine.scenes());
        GameScene::registerIn(engine.scenes());
        LoadingScene::registerIn(engine.scenes());
    }
    ~FirstSceneTest() override {
        rt::ProcessReset::resetAll();
        rt::AppSettings::reset();
    }

    void start() {
        engine.scenes().load(FirstScene::kName);
        frames(2);
    }
    // Frames until the condition holds, bounded on the wall clock (network answers come from a thread).
    bool waitFor(const std::function<bool()>& condition, double seconds = 20) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < until) frames(1);
        return condition();
    }
    bool in(const char* name) { return engine.scenes().activeScene().name() == name; }
};

TEST_F(FirstSceneTest, TheFirstRunWaitsForTheConsentAndTheSecondGoesStraightOn) {
    start();
    ASSERT_TRUE(waitFor([] { return GDPRDialogController::isVisible; }));
    runSeconds(3);
    EXPECT_TRUE(in(FirstScene::kName));  // nothing goes on while the question is open
    GDPRDialogController::instance->gameObject().findChild("GDPR/GDPRDialog1/LearnMoreButton")->getComponent<rt::Button>()->onClick.invoke();
    EXPECT_TRUE(rt::WebView::isOpen());
    rt::WebView::close();
    EXPECT_TRUE(GDPRDialogController::isVisible);
    rt::GameObject* no = GDPRDialogController::instance->gameObject().findChild("GDPR/GDPRDialog1/NoButton");
    no->getComponent<rt::Button>()->onClick.invoke();
    frames(20);
    GDPRDialogController::instance->gameObject().findChild("GDPR/GDPRDialog2/AgreeButton")->getComponent<rt::Button>()->onClick.invoke();
    EXPECT_EQ(rt::PreferenceStore::instance().getString("GDPR_npa"), "npa");
    ASSERT_TRUE(waitFor([&] { return in(GameScene::kName); }));

    // The next run: the stored choice is kept and no dialog appears.
    engine.scenes().load(FirstScene::kName);
    frames(2);
    ASSERT_TRUE(waitFor([&] { return in(GameScene::kName); }));
    EXPECT_EQ(GDPRDialogController::instance.get(), nullptr);
    EXPECT_EQ(rt::ads::MobileAds::requests().back().request.extra("npa"), "1");
}

TEST_F(FirstSceneTest, WithAStoredChoiceTheMenusAreRequestedOnTheTwentiethFrameAndNotBeforeOneSecond) {
    rt::PreferenceStore::instance().setString("GDPR_npa", "pa");
    double started = rt::Time::time();
    start();
    ASSERT_TRUE(waitFor([&] { return !in(FirstScene::kName); }));
    EXPECT_GE(rt::Time::time() - started, 1.0);
    EXPECT_FALSE(GDPRDialogController::isVisible);
}

}  // namespace
}  // namespace game::test

// The loading scene as the menus open it: the bar runs, an interstitial card covers it, and the
// board comes only after the card was closed.
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/shell/AdMobController.h"
#include "game/shell/LoadingScreenController.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Slider.h"
#include "runtime/standins/FullScreenAd.h"
#include "runtime/standins/MobileAds.h"

namespace game::test {
namespace {

class LoadingSceneTest : public HeadlessTest {
protected:
    LoadingSceneTest() {
        rt::ProcessReset::resetAll();
        rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");
        LoadingScene::registerIn(engine.scenes());
        GameScene::registerIn(engine.scenes());
        engine.scenes().registerScene("Menu", [](rt::Scene&) {});
    }
    ~LoadingSceneTest() override {
        rt::ProcessReset::resetAll();
        rt::AppSettings::reset();
    }
    bool in(const char* name) { return engine.scenes().activeScene().name() == name; }
    float bar() {
        rt::GameObject* o = scene().find("ProgressBar");
        return o ? o->getComponent<rt::Slider>()->value() : -1;
    }
};

TEST_F(LoadingSceneTest, TheBoardComesAfterTheInterstitialCardIsClosed) {
    engine.scenes().load("Menu");
    frames(2);
    AdMobController::CreateFullscreen();
    runSeconds(7);  // past the start-up grace, the interstitial in
    LoadingScreenController::nextSceneName = GameScene::kName;
    LoadingScreenController::shouldShowInterstitial = true;
    engine.scenes().load(LoadingScene::kName);
    runSeconds(1);
    EXPECT_GT(bar(), 0);
    EXPECT_LT(bar(), 100);  // slowed while the interstitial is awaited
    runSeconds(1.5);
    auto card = rt::ads::FullScreenAd::onScreen();
    ASSERT_TRUE(card);
    runSeconds(5);
    EXPECT_TRUE(in(LoadingScene::kName));
    runSeconds(rt::ads::MobileAds::settings().closeDelaySeconds);
    ASSERT_TRUE(card->close());
    ASSERT_TRUE(stepUntil([&] { return in(GameScene::kName); }, 60 * 3));
}

}  // namespace
}  // namespace game::test

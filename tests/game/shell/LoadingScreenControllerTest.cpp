/*
 * Follows the loading scene from a menu to the next scene and checks what may delay the switch: an
 * interstitial, a progress bar or a time limit. Each test sets the static scene name and
 * interstitial wish, loads the scene and steps frames until the target is active. The logged PATH
 * number tells which exit was taken. Interstitials also obey the start-up pacing, so tests that
 * want one first let seven seconds pass.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "game/shell/ChessScreenController.h"
#include "game/shell/LoadingScreenController.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Slider.h"

namespace game::test {
namespace {

// A loading scene with or without a progress bar between a menu and the board.
class LoadingScreenControllerTest : public ShellFixture {
protected:
    LoadingScreenControllerTest() {
        addAdObjects();
        engine.scenes().registerScene("Menu", [](rt::Scene& s) { s.createObject("ScreenController").addComponent<ChessScreenController>(); });
        engine.scenes().registerScene("TitleScene", [](rt::Scene&) {});
        engine.scenes().registerScene("GameScene", [](rt::Scene&) {});
        // The function runs at each load of the scene, so withBar is read then and a test can
        // still change it before opening the scene. The controller pointer is refreshed at the
        // same moment.
        engine.scenes().registerScene("LoadingScene", [this](rt::Scene& s) {
            auto& c = s.createObject("ScreenController").addComponent<LoadingScreenController>();
            c.shouldHandlePause = true;
            // Without a bar the controller's pointer is left unassigned here, which is the case
            // the timeout test uses.
            if (withBar) c.progressBar = &s.createObject("ProgressBar").addComponent<rt::Slider>();
            loading = &c;
        });
        engine.scenes().load("Menu");
        frames(2);
        answer();  // the menu's interstitial is in
    }

    void openLoadingScene(const std::string& next, bool interstitial) {
        // Both values are static and have to be set before the load, since the new controller
        // takes them over when it starts.
        LoadingScreenController::nextSceneName = next;
        LoadingScreenController::shouldShowInterstitial = interstitial;
        engine.scenes().load("LoadingScene");
        frames(2);  // loaded at the end of the first, started in the second
    }

    bool in(const std::string& name) { return engine.scenes().activeScene().name() == name; }

    bool withBar = true;
    // Points into the loading scene, so it is to be used only while that scene is loaded.
    LoadingScreenController* loading = nullptr;
};

TEST_F(LoadingScreenControllerTest, WithoutAnInterstitialTheNextSceneComesAsSoonAsItIsLoaded) {
    // The start-up pacing is over by now, so the missing interstitial is due to the request alone.
    runSeconds(7);
    openLoadingScene("GameScene", false);
    EXPECT_FALSE(AdMobController::IsInterstitialOpen());
    ASSERT_TRUE(stepUntil([&] { return in("GameScene"); }, 60));
    EXPECT_TRUE(logged("LoadingScreenController UpdateProgressBar() allowingSceneActivation PATH 2"));
}

TEST_F(LoadingScreenControllerTest, ARefusedInterstitialIsNotRetriedAndTheSceneGoesOn) {
    openLoadingScene("GameScene", true);  // within the first 6 s: the pacing refuses
    // The refusal clears the wish in this controller and in the static flag, so neither this scene
    // nor the next one tries again.
    EXPECT_FALSE(loading->shouldShowInterstitialInThisInstance);
    EXPECT_FALSE(LoadingScreenController::shouldShowInterstitial);
    ASSERT_TRUE(stepUntil([&] { return in("GameScene"); }, 60));
}

TEST_F(LoadingScreenControllerTest, UnregisteredNamesFallBackToTheTitleScene) {
    // The fallback replaces the static name itself, and the scene that opens is the one now named
    // there.
    for (const char* next : {"", "NoSuchScene"}) {
        openLoadingScene(next, false);
        EXPECT_EQ(LoadingScreenController::nextSceneName, "TitleScene");  // "" means "aTitleScene"
        ASSERT_TRUE(stepUntil([&] { return in("TitleScene"); }, 60)) << next;
        EXPECT_TRUE(logged("LoadingScreenController no scene named"));
    }
}

TEST_F(LoadingScreenControllerTest, TheNextSceneWaitsForTheInterstitialToCloseAndTheBarToBeSeenFull) {
    runSeconds(7);
    openLoadingScene("GameScene", true);
    ASSERT_TRUE(loading->shouldShowInterstitialInThisInstance);
    // The interstitial does not open at the start of the scene; after 2.2 s it has been shown.
    runSeconds(2.2);
    ASSERT_TRUE(loading->hasShownInterstitial);
    ASSERT_TRUE(AdMobController::IsInterstitialOpen());
    runSeconds(10);  // the card stays up: nothing lets the board in behind it
    EXPECT_TRUE(in("LoadingScene"));
    closeShownCard();
    ASSERT_TRUE(stepUntil([&] { return in("GameScene"); }, 30));
}

TEST_F(LoadingScreenControllerTest, AnInterstitialThatCannotBeShownDoesNotHoldTheSceneBack) {
    runSeconds(7);
    openLoadingScene("GameScene", true);
    AdMobController::DisposeInterstitial();  // gone before its moment, and no fill for the preload
    // With no fill a new preload cannot replace the disposed interstitial, so the controller has
    // to give up waiting.
    rt::ads::MobileAds::settings().fill = 0;
    ASSERT_TRUE(stepUntil([&] { return in("GameScene"); }, 60 * 5));
    EXPECT_TRUE(logged("allowingSceneActivation PATH 3"));
}

TEST_F(LoadingScreenControllerTest, AnInterstitialStillOpenAfterSixtySecondsLetsTheSceneIn) {
    // Has to come before the scene is opened, because the registered function reads it during the
    // load.
    withBar = false;
    runSeconds(7);
    openLoadingScene("GameScene", true);
    runSeconds(2.2);
    ASSERT_TRUE(AdMobController::IsInterstitialOpen());
    ASSERT_TRUE(stepUntil([&] { return in("GameScene"); }, 60 * 62));
    EXPECT_TRUE(logged("allowingSceneActivation PATH 6"));
    // Seven seconds pass before the scene opens and the wait takes sixty, so an earlier time would
    // mean the scene came in by another way. The card is not closed in this test.
    EXPECT_GT(rt::Time::realtimeSinceStartup(), 7 + 60);
}

TEST_F(LoadingScreenControllerTest, TheFirstLoadingSceneOfTheRunPreloadsAdvertisements) {
    // Removing the menu's interstitial gives the preload something to request. The count is taken
    // afterwards, so a rise can only come from the loading scene.
    AdMobController::DisposeInterstitial();
    size_t before = rt::ads::MobileAds::requests().size();
    openLoadingScene("GameScene", false);
    frames(5);
    EXPECT_FALSE(LoadingScreenController::isFirstTime);
    EXPECT_GT(rt::ads::MobileAds::requests().size(), before);
}

}  // namespace
}  // namespace game::test

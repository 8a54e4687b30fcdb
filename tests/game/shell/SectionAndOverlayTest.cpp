// The smaller pieces of the shell: sections sliding in and out, the wait overlay before an
// interstitial, the splash cover, and the banner after an app-open advertisement.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "game/shell/ChessScreenController.h"
#include "game/shell/GenericGameSettings.h"
#include "game/shell/SectionController.h"
#include "game/shell/ZuSplashScreen.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Text.h"
#include "runtime/standins/BannerView.h"

namespace game::test {
namespace {

class SectionControllerTest : public ShellFixture {};

// The section is placed off centre at x = 800, and that spot is both where the slide starts and
// where Hide() must return it. Only x may change: z stays at 5. Each slide gets 1.1 s to finish.
TEST_F(SectionControllerTest, ASectionSlidesToTheCentreAndBackThenDeactivates) {
    rt::GameObject* o;
    SectionController* section;
    {
        rt::Engine::ConstructionBatch batch;
        o = &scene().createObject("Section");
        o->transform().setPosition({800, 0, 5});
        section = &o->addComponent<SectionController>();
        // The initial action is only a name. What it does comes from the handler registered under
        // the same name on the next line, so the two strings must match.
        section->initialAction = "Show";
        section->on("Show", [section] { section->Show(); });
    }
    EXPECT_FLOAT_EQ(section->initialPosition.x, 800);
    runSeconds(1.1);  // the initial action ran on the first frame
    EXPECT_FLOAT_EQ(o->transform().position().x, 0);
    EXPECT_FLOAT_EQ(o->transform().position().z, 5);
    EXPECT_TRUE(section->IsVisible());
    section->Hide();
    runSeconds(1.1);
    EXPECT_FLOAT_EQ(o->transform().position().x, 800);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(section->IsVisible());
}

class OverlayTest : public ShellFixture {
protected:
    // The advertising objects are made before Chess is loaded and must outlive that scene change,
    // because the tests reach them through static members afterwards. answer() then runs past the
    // SDK's latency, 0.5 s plus 0.1 s, so that the first loads have come back before a test
    // begins.
    OverlayTest() {
        addAdObjects();
        engine.scenes().registerScene("Chess", [this](rt::Scene& s) {
            controller = &s.createObject("ScreenController").addComponent<ChessScreenController>();
            controller->shouldHandlePause = true;
        });
        engine.scenes().load("Chess");
        frames(2);
        answer();
        runSeconds(6.1);
    }
    // Uses activeInHierarchy, so a panel under an inactive parent counts as hidden. A missing
    // canvas also gives false.
    bool overlayShown() const {
        auto* o = InterstitialWaitCanvas::instance.get();
        return o && o->panel->activeInHierarchy();
    }
    // Set by the scene function when Chess is loaded. The scene owns the component.
    ChessScreenController* controller = nullptr;
};

TEST_F(OverlayTest, TheWaitOverlayComesFirstAndGoesASecondAfterTheInterstitialStarted) {
    controller->ShowInterstitialWaitOverlayThenShowInterstitialUsingInvoke(0.5);
    EXPECT_TRUE(overlayShown());
    EXPECT_FALSE(AdMobController::IsBannerVisible());
    EXPECT_EQ(InterstitialWaitCanvas::instance->waitMessageTextField->text, "Please wait");
    runSeconds(0.6);
    EXPECT_TRUE(AdMobController::IsInterstitialOpen());
    closeShownCard();  // the card stops the game clock; the overlay's second counts after it
    runSeconds(1.1);
    EXPECT_FALSE(overlayShown());
}

TEST_F(OverlayTest, WithoutAnInterstitialTheOverlayGoesAtOnceAndTheWaitersHearAClose) {
    // Drops the loaded advertisement, and the zero fill keeps a new one from taking its place.
    AdMobController::DisposeInterstitial();
    rt::ads::MobileAds::settings().fill = 0;
    controller->ShowInterstitialWaitOverlayThenShowInterstitialUsingInvoke(0.5);
    // This ends 0.1 s after the 0.5 s wait, well short of the second the overlay stays after a
    // real advertisement, so a hidden overlay here means it went at once.
    runSeconds(0.6);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(logged("InterstitialAdListener::OnInterstitialClosed()"));
}

TEST_F(OverlayTest, AfterAnAppOpenAdTheBannerComesBackWhenBothDelaysHavePassed) {
    ScreenController::bannerAdWasOnBeforeAppOpen = true;
    AdMobController::HideBannerAd();
    AdMobListener::shouldHandleAppOpenAdClosed = true;  // as the dismissal raises it
    frames(1);
    EXPECT_TRUE(ScreenController::showBannertAdAfterLostFocusDelayInvoked);
    // The banner is still hidden after 5.1 s and back by 5.4 s, so both delays have to run one
    // after the other. Either alone would bring it back too early.
    runSeconds(3.1 + 2.0);
    EXPECT_FALSE(AdMobController::IsBannerVisible());
    runSeconds(0.3);
    EXPECT_TRUE(AdMobController::IsBannerVisible());
}

TEST_F(OverlayTest, TheSplashCoverShowsOnlyAfterThreeSecondsAndHidesOnlyWhenAppOpenAdsAreAllowed) {
    rt::GameObject* screen;
    {
        // The batch lets `screen` be assigned before the component starts up. Once the batch
        // closes, the cover is expected to be inactive.
        rt::Engine::ConstructionBatch batch;
        rt::GameObject& cover = scene().createObject("ZuSplashScreen");
        screen = &scene().createObject("Screen", &cover.transform());
        cover.addComponent<ZuSplashScreen>().screen = screen;
    }
    ZuSplashScreen& splash = *ZuSplashScreen::GetInstance();
    EXPECT_FALSE(screen->activeSelf());
    splash.ShowSplashScreen();
    EXPECT_FALSE(screen->activeSelf());  // too soon after start-up
    // Moves the wall clock without running a frame, so the three seconds are measured on that
    // clock and not in game time.
    rt::WallClock::advance(3.1);
    splash.ShowSplashScreen();
    EXPECT_TRUE(screen->activeSelf());
    controller->HideSplashScreen();  // no game settings allowing app-open ads: stays
    EXPECT_TRUE(screen->activeSelf());
    {
        rt::Engine::ConstructionBatch batch;
        scene().createObject("GenericGameSettings").addComponent<GenericGameSettings>().allowAppOpenAds = true;
    }
    controller->HideSplashScreen();
    EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
}  // namespace game::test

/*
 * Checks how a screen controller paces interstitials and hides and restores the banner around
 * them, the background, the in-app browser and consent changes. The fixture opens a chess scene
 * whose controller requests both kinds of advertisement, and answers them, so a test starts with a
 * visible banner and a stored interstitial. Game time, real time and the wall clock are moved
 * separately, because the gap between interstitials follows game time. Much of the pacing state is
 * static and shared between controllers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellFixture.h"
#include "game/shell/AdsCountdown.h"
#include "game/shell/ChessScreenController.h"
#include "game/shell/PromptHooks.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/standins/BannerView.h"

namespace game::test {
namespace {

using rt::ads::AdKind;

// A chess scene: its controller preloads an interstitial and asks for a top banner.
class ScreenControllerTest : public ShellFixture {
protected:
    ScreenControllerTest() {
        engine.scenes().registerScene("Chess", [this](rt::Scene& s) {
            auto& c = s.createObject("ScreenController").addComponent<ChessScreenController>();
            c.shouldHandlePause = true;
            // Assigned when the scene loads, so tests can rely on it after the constructor has run
            // its frames.
            controller = &c;
        });
        // The advertisement objects come before the scene, because its controller makes requests
        // as soon as it starts.
        addAdObjects();
        engine.scenes().load("Chess");
        frames(2);
        answer();
    }

    bool bannerOnScreen() const { return AdMobController::IsBannerVisible(); }

    // Waits out the 6 s start-up grace and shows an interstitial; the card stays up.
    void showInterstitial() {
        // Runs just the missing part of the 6.1 s and nothing if they have passed, so the helper
        // can be used repeatedly in one test.
        if (rt::Time::realtimeSinceStartup() < 6.1) runSeconds(6.1 - rt::Time::realtimeSinceStartup());
        // A failed assertion leaves this helper but not the calling test, which then goes on
        // without a card.
        ASSERT_TRUE(AdMobController::IsFullscreenLoaded());
        ASSERT_TRUE(controller->ShowInterstitial());
        frames(2);
    }

    ChessScreenController* controller = nullptr;
};

TEST_F(ScreenControllerTest, AChessSceneStartsWithATopBannerAndAPreloadedInterstitial) {
    EXPECT_TRUE(bannerOnScreen());
    EXPECT_TRUE(AdMobController::bannerView->atTop());
    EXPECT_TRUE(AdMobController::IsFullscreenLoaded());
}

TEST_F(ScreenControllerTest, NoInterstitialInTheFirstSixSecondsUnlessTheLastDisplayIsIgnored) {
    EXPECT_FALSE(controller->ShowInterstitial());
    // The argument skips the pacing, which shows that the refusal above was due to time and not to
    // a missing interstitial.
    EXPECT_TRUE(controller->ShowInterstitial(true));
}

// At 60 s after the show the gap of 66 s still refuses. Lowering it to 30 allows the show at the
// same instant, so the value is read afresh, and with 66 restored the show is allowed at 66.1 s. A
// gap measured on the wall clock would hold for a day longer.
TEST_F(ScreenControllerTest, InterstitialsKeepTheirGapOnTheGameClockWhateverTheWallClockDoes) {
    showInterstitial();
    double shownAt = ScreenController::lastInterstitialDisplayTimeInSeconds;
    closeShownCard();
    answer();
    ASSERT_TRUE(AdMobController::IsFullscreenLoaded());
    rt::WallClock::advance(-86400);  // the device's clock is set back a day
    // The close and the answer have already used some game time, so the remaining part is computed
    // from the recorded moment of the show.
    runSeconds(shownAt + 60 - rt::Time::time());
    EXPECT_FALSE(controller->CanShowInterstitial(false));
    ScreenController::delayPerInterstitialInSeconds = 30;  // as the remote settings may do
    EXPECT_TRUE(controller->CanShowInterstitial(false));
    ScreenController::delayPerInterstitialInSeconds = 66;
    runSeconds(shownAt + 66.1 - rt::Time::time());
    EXPECT_TRUE(controller->CanShowInterstitial(false));
}

TEST_F(ScreenControllerTest, AReturnFromTheBackgroundCountsAsAnInterstitialForThePacing) {
    runSeconds(70);
    ASSERT_TRUE(controller->CanShowInterstitial(false));
    // The 70 s before this had satisfied the gap. The return starts it again, so a further 66.1 s
    // are needed although ten real minutes have passed.
    backend.spendTimeInBackground(600);  // real time passes, game time does not
    EXPECT_FALSE(controller->CanShowInterstitial(false));
    runSeconds(66.1);
    EXPECT_TRUE(controller->CanShowInterstitial(false));
}

TEST_F(ScreenControllerTest, AStoredCountdownBlocksEveryInterstitial) {
    rt::PreferenceStore::instance().setInt("adcs", 1);
    // Ignoring the last display does not help here: the countdown is a separate condition that
    // this argument leaves in force.
    EXPECT_FALSE(controller->ShowInterstitial(true));
}

// The card stops the game clock, so the re-show counts from its close.
TEST_F(ScreenControllerTest, TheBannerGoesForTheInterstitialAndComesBackAtTheTopAfterTheClose) {
    // The banner returns 3 s after the close, or 2 s if one was asked for while the card was up.
    // For the first case the checks fall at 2.9 s and 3.3 s, for the second at 1.9 s and 2.3 s.
    // Even the request for a bottom banner ends at the top.
    struct Case {
        bool askedForBottomBanner;
        double backAfter;
    } cases[] = {{false, 3.1}, {true, 2.1}};
    for (const auto& c : cases) {
        // Longer than the 66 s gap, so the second round is not refused because of the first.
        runSeconds(67);
        showInterstitial();
        EXPECT_FALSE(bannerOnScreen());
        // Remembers across the interstitial that there is a banner to bring back.
        EXPECT_TRUE(ScreenController::bannerAdWasOn);
        if (c.askedForBottomBanner) controller->ShowBannerAd(false);
        EXPECT_FALSE(bannerOnScreen());
        closeShownCard();
        runSeconds(c.backAfter - 0.2);
        EXPECT_FALSE(bannerOnScreen()) << c.backAfter;
        runSeconds(0.4);
        EXPECT_TRUE(bannerOnScreen()) << c.backAfter;
        EXPECT_TRUE(AdMobController::bannerView->atTop());
        // Delivers the interstitial requested after the close; the next round asserts that one is
        // loaded.
        answer();
    }
}

TEST_F(ScreenControllerTest, AFocusLossHidesTheBannerAndTheReturnBringsItBackAfterTwoSeconds) {
    backend.spendTimeInBackground(30);
    frames(1);
    EXPECT_FALSE(bannerOnScreen());
    runSeconds(2.2);
    EXPECT_TRUE(bannerOnScreen());
}

TEST_F(ScreenControllerTest, AControllerThatDoesNotHandlePauseIgnoresIt) {
    controller->shouldHandlePause = false;
    backend.spendTimeInBackground(30);
    // Zero means no display has been recorded, so the return did not start a gap either.
    EXPECT_EQ(ScreenController::lastInterstitialDisplayTimeInSeconds, 0);
    EXPECT_TRUE(bannerOnScreen());
}

TEST_F(ScreenControllerTest, MoreThanTwoHoursAwayDestroysEveryAdvertisement) {
    // One second over the limit of 7200. Both pointers are null afterwards, so the advertisements
    // are destroyed and not merely hidden.
    backend.spendTimeInBackground(7201);
    EXPECT_EQ(AdMobController::interstitial, nullptr);
    EXPECT_EQ(AdMobController::bannerView, nullptr);
}

TEST_F(ScreenControllerTest, AShowThatDidNotStartIsNotCountedAndNothingWaitsForAFocusLoss) {
    // The start-up grace is over, so the refusal below comes from the foreign card on the screen.
    runSeconds(6.1);
    std::shared_ptr<rt::ads::FullScreenAd> other;
    rt::ads::FullScreenAd::load(AdKind::AppOpen, "other", {}, [&](auto ad, auto) { other = ad; });
    answer();
    ASSERT_TRUE(other && other->show());
    frames(2);
    EXPECT_FALSE(controller->ShowInterstitial());
    // A failed show must leave this at zero; otherwise it would start a gap and block the next
    // real attempt.
    EXPECT_EQ(ScreenController::lastInterstitialDisplayTimeInSeconds, 0);
    EXPECT_FALSE(ScreenController::wasShowingInterstitialBeforeLostFocus);
}

// The request made while the browser is open is kept and carried out 4 s after the close, unless
// the consent dialog is visible then. The round without the dialog runs first, so the second one
// again begins with a visible banner.
TEST_F(ScreenControllerTest, TheBannerWantedWhenTheBrowserOpenedComesBackFourSecondsAfterItCloses) {
    for (bool consentVisible : {false, true}) {
        PromptHooks::isConsentDialogVisible = [consentVisible] { return consentVisible; };
        ScreenController::SetInAppBrowserIsOpen(true);
        EXPECT_FALSE(bannerOnScreen());
        controller->ShowBannerAd(true);
        EXPECT_FALSE(bannerOnScreen());
        controller->onBrowserClosed();
        runSeconds(4.1);
        EXPECT_EQ(bannerOnScreen(), !consentVisible);
    }
    // The hook is static and would otherwise go on answering in later tests.
    PromptHooks::isConsentDialogVisible = nullptr;
}

TEST_F(ScreenControllerTest, AConsentBroadcastRebuildsTheAdvertisementsOnce) {
    // The start of the scene has already made requests, so the test compares against these counts.
    // One more of each kind means the broadcast is handled once.
    size_t interstitialsBefore = requestsOf(AdKind::Interstitial);
    size_t bannersBefore = requestsOf(AdKind::Banner);
    // Stored before the broadcast, because requests read the choice from the preferences. The
    // newest request then lacks the npa extra.
    rt::PreferenceStore::instance().setString("GDPR_npa", "pa");
    scene().broadcast("OnGDPRChanged", std::string("pa"));
    EXPECT_EQ(requestsOf(AdKind::Interstitial), interstitialsBefore + 1);
    EXPECT_EQ(requestsOf(AdKind::Banner), bannersBefore + 1);
    EXPECT_FALSE(rt::ads::MobileAds::requests().back().request.hasExtra("npa"));
    answer();
    EXPECT_TRUE(bannerOnScreen());
}

TEST_F(ScreenControllerTest, VolumeBroadcastsAreStoredAsFractions) {
    scene().broadcast("OnSoundVolumeChanged", 50.0f);
    scene().broadcast("OnMusicVolumeChanged", 25.0f);
    // Volumes are broadcast as percentages, so 50 is stored as 0.5. The default of -1 makes a
    // missing key fail the check.
    EXPECT_FLOAT_EQ(rt::PreferenceStore::instance().getFloat("soundVolume", -1), 0.5f);
    EXPECT_FLOAT_EQ(rt::PreferenceStore::instance().getFloat("musicVolume", -1), 0.25f);
    EXPECT_TRUE(logged("globalSoundVolume=0.5"));
}

TEST_F(ScreenControllerTest, QuittingFlushesThePreferences) {
    rt::PreferenceStore::instance().setString("probe", "kept");
    engine.sendApplicationQuit();
    // A second store opened on the same directory sees only what was written to disk, so finding
    // the value proves the flush and not just the copy in memory.
    rt::PreferenceStore reopened(std::filesystem::path(rt::PreferenceStore::instance().filePath()).parent_path().string());
    EXPECT_EQ(reopened.getString("probe"), "kept");
}

}  // namespace
}  // namespace game::test

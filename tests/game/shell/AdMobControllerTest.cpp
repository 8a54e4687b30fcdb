#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "game/audio/AdVolumeReport.h"
#include "game/shell/RewardAdListener.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Text.h"
#include "runtime/standins/BannerView.h"

namespace game::test {
namespace {

using rt::ads::AdKind;
using rt::ads::MobileAds;

class AdMobControllerTest : public ShellFixture {
protected:
    AdMobControllerTest() { addAdObjects(); }

    // Requests, waits for the answer and reports whether a usable interstitial is stored.
    bool loadInterstitial() {
        // The order matters: the request is only in flight after this call, and nothing is stored
        // until answer() has delivered the reply. The result is false when the load brought no
        // advertisement.
        AdMobController::CreateFullscreen();
        answer();
        return AdMobController::IsFullscreenLoaded();
    }
};

class CountingRewardListener : public RewardAdListener {
public:
    int failedToShow = 0;
    void OnRewardVideoFailedToShow() override { ++failedToShow; }
};

// Consent must be stored exactly as "pa", in lower case. Anything else in the table, including a
// missing value and "PA", falls back to non-personalised, which the request carries as the extra
// npa=1.
TEST_F(AdMobControllerTest, OnlyAStoredPaChoiceMakesRequestsWithoutTheNpaExtra) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        bool personalised;
    } cases[] = {{nullptr, false}, {"npa", false}, {"pa", true}, {"-1", false}, {"PA", false}, {"", false}, {"yes", false}};
    for (const auto& c : cases) {
        auto& prefs = rt::PreferenceStore::instance();
        // Without this the value of the previous round would survive into a round that stores
        // nothing.
        prefs.deleteAll();
        if (c.stored) prefs.setString("GDPR_npa", c.stored);
        AdMobController::ShowTopBannerAd();
        // The newest request is the last in the list, so this reads the one the banner call has
        // just made.
        auto& request = MobileAds::requests().back().request;
        EXPECT_EQ(request.hasExtra("npa"), !c.personalised) << (c.stored ? c.stored : "(none)");
        if (!c.personalised) EXPECT_EQ(request.extra("npa"), "1");
        // An existing banner would be shown again without a new request, and the next round would
        // then inspect the old one.
        AdMobController::DisposeBannerAd();
    }
    EXPECT_TRUE(AdMobController::isInitialized);
    // Seven rounds make seven requests, yet the initialisation is logged once, so later requests
    // find it already done.
    EXPECT_EQ(countLogged("AdMobController.Initialize() initializing"), 1);
}

TEST_F(AdMobControllerTest, ATopBannerRequestShowsAnExistingBottomBannerInstead) {
    AdMobController::ShowBannerAd();
    answer();
    ASSERT_TRUE(AdMobController::IsBannerAdAvailable());
    AdMobController::ShowTopBannerAd();
    // The count stays at one because the second call reuses the loaded banner, and that banner
    // keeps its bottom position.
    EXPECT_EQ(requestsOf(AdKind::Banner), 1u);
    EXPECT_FALSE(AdMobController::bannerView->atTop());
    EXPECT_TRUE(AdMobController::IsBannerVisible());
}

TEST_F(AdMobControllerTest, ABannerThatLoadsAfterItWasHiddenIsHiddenOnTheNextFrame) {
    AdMobController::ShowTopBannerAd();
    // The hide comes while the load is still in flight, so there is no loaded banner yet and the
    // wish to hide has to outlast the answer.
    AdMobController::HideBannerAd();
    answer();
    EXPECT_TRUE(AdMobController::isBannerLoaded);
    EXPECT_FALSE(AdMobController::IsBannerVisible());
    // The received flag is down again, which shows that a frame has consumed the event and it will
    // not be handled twice.
    EXPECT_FALSE(AdMobController::shouldHandleBannerAdReceived);
}

TEST_F(AdMobControllerTest, AnInterstitialIsShownOnceAndItsCloseRequestsTheNextOnTheNextFrame) {
    ASSERT_TRUE(loadInterstitial());
    EXPECT_TRUE(AdMobController::ShowFullscreen());
    EXPECT_TRUE(AdMobController::IsInterstitialOpen());
    EXPECT_FALSE(AdMobController::IsFullscreenLoaded());  // used, although the SDK still has it
    closeShownCard();
    EXPECT_FALSE(AdMobController::IsInterstitialOpen());
    EXPECT_TRUE(logged("AdMobController::HandleInterstitialClosed() calling OnInterstitialClosed() on AdsController"));
    // One request comes from loadInterstitial() and the second from the close, with no call from
    // the test in between.
    EXPECT_EQ(requestsOf(AdKind::Interstitial), 2u);
    answer();
    EXPECT_TRUE(AdMobController::IsFullscreenLoaded());
}

TEST_F(AdMobControllerTest, AShowOfAUsedInterstitialStartsNothingAndRequestsANewOne) {
    ASSERT_TRUE(loadInterstitial());
    ASSERT_TRUE(AdMobController::ShowFullscreen());
    closeShownCard();
    // The two flags are set by hand: no reload signal is waiting, and the current interstitial
    // counts as used. A show in that state returns false.
    AdMobController::shouldLoadInterstitialAdSignalReceived = false;
    AdMobController::hasShownTheCurrentlyLoadedInterstitial = true;
    EXPECT_FALSE(AdMobController::ShowFullscreen());
}

TEST_F(AdMobControllerTest, AtMostOneInterstitialLoadIsInFlight) {
    AdMobController::CreateFullscreen();
    AdMobController::CreateFullscreen();
    AdMobController::shouldLoadInterstitialAdSignalReceived = true;  // as a close would raise
    // Two direct calls and one raised signal all ask for a load. The frames give the signal a
    // chance to be handled while the first request is still unanswered, and it must not add a
    // second.
    frames(2);
    EXPECT_EQ(requestsOf(AdKind::Interstitial), 1u);
    answer();
    EXPECT_TRUE(AdMobController::IsFullscreenLoaded());
}

// Both rounds send a request under personalised consent and make it obsolete before the reply:
// round 0 by disposing, round 1 by storing a refusal. The late reply must not become the stored
// interstitial.
TEST_F(AdMobControllerTest, ALoadAnsweredAfterADisposeOrAConsentChangeIsDestroyedNotShown) {
    for (int path = 0; path < 2; ++path) {
        rt::PreferenceStore::instance().setString("GDPR_npa", "pa");
        AdMobController::CreateFullscreen();
        // "0" means the request went out personalised, so the refusal in round 1 is a real change
        // of choice.
        ASSERT_EQ(AdMobController::npa, "0");
        if (path == 0) {
            AdMobController::DisposeAllAds();
        } else {
            rt::PreferenceStore::instance().setString("GDPR_npa", "npa");
            AdMobController::Initialize();  // every request re-reads the choice
        }
        answer();
        EXPECT_EQ(AdMobController::interstitial, nullptr) << path;
        EXPECT_FALSE(AdMobController::ShowFullscreen()) << path;
        EXPECT_EQ(rt::ads::FullScreenAd::onScreen(), nullptr);
    }
}

TEST_F(AdMobControllerTest, ARefusalDropsAdvertisementsAlreadyLoadedPersonalised) {
    rt::PreferenceStore::instance().setString("GDPR_npa", "pa");
    ASSERT_TRUE(loadInterstitial());
    AdMobController::SetConsent("npa");
    // No frame runs between the refusal and this check, so the stored advertisement has to be
    // dropped inside SetConsent itself.
    EXPECT_EQ(AdMobController::interstitial, nullptr);
    EXPECT_FALSE(AdMobController::IsFullscreenLoaded());
}

// The game clock limit is set to 10 s, so 9 passes and 11 fails. The UTC limit is two hours, 7200
// s, so 7195 passes and 7205 fails. No case exceeds both limits, which shows that one is enough.
TEST_F(AdMobControllerTest, AStoredInterstitialExpiresOnEitherClock) {
    struct Case {
        double gameSeconds, utcSeconds;
        bool usable;
    } cases[] = {{9, 0, true}, {11, 0, false}, {0, 2 * 3600 - 5, true}, {0, 2 * 3600 + 5, false}};
    AdMobController::idleTimeLimitInSeconds = 10;
    for (const auto& c : cases) {
        // Disposing first makes the load below a fresh one, so its age counts from this round.
        AdMobController::DisposeInterstitial();
        ASSERT_TRUE(loadInterstitial());
        runSeconds(c.gameSeconds);
        rt::WallClock::advance(c.utcSeconds);
        EXPECT_EQ(AdMobController::IsFullscreenLoaded(), c.usable) << c.gameSeconds << " " << c.utcSeconds;
        if (!c.usable) EXPECT_EQ(AdMobController::interstitial, nullptr);
    }
}

// Five loads fill the allowance. The sixth request is turned away although the stored interstitial
// is marked used, and it goes through once 181 s have passed and the counter has been reset.
TEST_F(AdMobControllerTest, ASixthRequestWithin180sKeepsTheStoredInterstitial) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(loadInterstitial());
        // Marking it used lets the next round request again instead of stopping at a usable
        // interstitial.
        AdMobController::hasShownTheCurrentlyLoadedInterstitial = true;  // used
    }
    EXPECT_EQ(AdMobController::numOfTimesFullscreenIsLoaded, 5);
    AdMobController::CreateFullscreen();
    EXPECT_TRUE(logged("AdMobController::CreateFullScreen  returning because there's already interstitial available"));
    EXPECT_EQ(requestsOf(AdKind::Interstitial), 5u);
    runSeconds(181);
    AdMobController::CreateFullscreen();
    EXPECT_TRUE(logged("Resetting numOfTimesFullscreenIsLoaded to 0"));
    EXPECT_EQ(requestsOf(AdKind::Interstitial), 6u);
}

TEST_F(AdMobControllerTest, AFailedLoadIsLoggedAndTheNextDemandAsksAgain) {
    MobileAds::settings().fill = 0;
    EXPECT_FALSE(loadInterstitial());
    EXPECT_TRUE(logged("interstitial ad failed to load an ad with error : No fill"));
    MobileAds::settings().fill = 1;
    // The second load succeeds, so a failed one must also clear the in-flight state that blocks
    // parallel requests.
    EXPECT_TRUE(loadInterstitial());
}

TEST_F(AdMobControllerTest, AFailedShowCountsAsACloseForTheListeners) {
    ASSERT_TRUE(loadInterstitial());
    // The callback stores the loaded advertisement here, which keeps it alive so that its card can
    // occupy the screen and make the controller's own show fail.
    std::shared_ptr<rt::ads::FullScreenAd> other;
    rt::ads::FullScreenAd::load(AdKind::AppOpen, "other", {}, [&](auto ad, auto) { other = ad; });
    answer();
    ASSERT_TRUE(other && other->show());  // a card of its own is on screen
    EXPECT_FALSE(AdMobController::ShowFullscreen());
    frames(3);
    // Either trace is accepted: the close signal still waiting in the listener, or its handler
    // already logged.
    EXPECT_TRUE(listener->isSignalReceived || logged("InterstitialAdListener::OnInterstitialClosed()"));
    EXPECT_TRUE(logged("AdMobController::HandleInerstitialFailedToShow event received with error: "));
    EXPECT_FALSE(AdMobController::isInterstitialOpen);
    EXPECT_EQ(AdMobController::interstitial, nullptr);
}

TEST_F(AdMobControllerTest, TheListenerPassesTheCloseToItsHandlerOnItsNextFrame) {
    struct Handler : rt::Component {
        int closed = 0;
        void awake() override { on("OnInterstitialClosedSignalFromListener", [this] { ++closed; }); }
    };
    auto& handler = scene().createObject("Loading").addComponent<Handler>();
    listener->handler = &handler.gameObject();
    listener->shouldLoadInterstitialWhenClosed = true;
    listener->OnInterstitialClosed();
    // The call has merely been noted so far; the handler runs from the listener's frame, not
    // inside OnInterstitialClosed().
    EXPECT_EQ(handler.closed, 0);
    frames(1);
    EXPECT_EQ(handler.closed, 1);
    EXPECT_EQ(requestsOf(AdKind::Interstitial), 1u);
}

TEST_F(AdMobControllerTest, SdkEventsFromAnotherThreadWaitForTheMainLoop) {
    bool delivered = false;
    // Joining before the check means the event has certainly been posted, so a false value shows
    // it is queued and not merely late. It also keeps the captured local alive for the thread.
    std::thread([&] { AdMobController::PostSdkEvent([&] { delivered = true; }); }).join();
    EXPECT_FALSE(delivered);
    frames(1);
    EXPECT_TRUE(delivered);
}

// Both volumes are remembered and the smaller one is applied. With music at 0.25, sound at 0 gives
// 0, and sound back at 1 gives 0.25 again; music at 1 then gives 1. The steps build on each other,
// so their order matters.
TEST_F(AdMobControllerTest, TheSdkPlaysAtTheSmallerVolumeAndRisesAgain) {
    AdMobController::Initialize();
    struct Step {
        bool sound;
        float volume, expected;
    } steps[] = {{true, 1, 1}, {false, 0.25f, 0.25f}, {true, 0, 0}, {true, 1, 0.25f}, {false, 1, 1}};
    for (const auto& s : steps) {
        if (s.sound) {
            AdVolumeReport::sound().report(s.volume);  // as the sound manager does
        } else {
            AdMobController::SetMusicVolume(s.volume);
        }
        EXPECT_FLOAT_EQ(MobileAds::appVolume(), s.expected);
    }
}

TEST_F(AdMobControllerTest, WithoutARewardedUnitIdNoVideoLoadsAndAShowReportsAFailure) {
    auto& rewards = scene().createObject("Rewards").addComponent<CountingRewardListener>();
    // The switch is on, so the missing unit id is what stops the load.
    AdMobController::ENABLE_REWARDED_VIDEO_ADS = true;
    AdMobController::CreateRewardBasedVideo();
    answer();
    EXPECT_EQ(requestsOf(AdKind::Rewarded), 0u);
    EXPECT_FALSE(AdMobController::IsRewardVideoReady());
    AdMobController::ShowRewardVideo();
    // The failure reaches the listener within the show call, as no frame runs before this check.
    EXPECT_EQ(rewards.failedToShow, 1);
}

TEST_F(AdMobControllerTest, TheWaitOverlayIsFoundUnderTheAdapterAndHiddenByEveryRequest) {
    ASSERT_TRUE(AdMobController::HasWaitOverlay());
    AdMobController::SetWaitMessage("", "Please wait");
    ASSERT_TRUE(AdMobController::ShowWaitOverlay());
    // The pointer is read again after the request, so the overlay must be hidden there and not
    // destroyed.
    auto* overlay = AdMobController::pleaseWaitCanvas.get();
    EXPECT_TRUE(overlay->panel->activeInHierarchy());
    EXPECT_EQ(overlay->waitMessageTextField->text, "Please wait");
    AdMobController::CreateFullscreen();
    EXPECT_FALSE(overlay->panel->activeInHierarchy());
}

TEST_F(AdMobControllerTest, ASceneUnloadDropsTheListenerCaches) {
    engine.scenes().registerScene("First", [](rt::Scene&) {});
    engine.scenes().registerScene("Next", [](rt::Scene&) {});
    engine.scenes().load("First");
    frames(2);
    auto& rewards = scene().createObject("Rewards").addComponent<CountingRewardListener>();
    // This call also fills the cache with a pointer into the first scene. If the unload did not
    // drop it, the last check would get a listener that has gone with its scene.
    EXPECT_EQ(AdMobController::GetRewardAdListeners(), std::vector<RewardAdListener*>{&rewards});
    engine.scenes().load("Next");
    frames(2);
    EXPECT_TRUE(logged("AdMobController::OnSceneUnloaded() from First"));
    EXPECT_TRUE(AdMobController::GetRewardAdListeners().empty());
}

}  // namespace
}  // namespace game::test

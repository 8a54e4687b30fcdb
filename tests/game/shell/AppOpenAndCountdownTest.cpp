/*
 * Checks the two other gates on advertisements: the app-open manager, with its own switch and age
 * limits, and the stored countdown that blocks full-screen ones. The app-open tests load and
 * answer as for an interstitial, then move the wall clock to cross a limit. The countdown tests
 * write the preference and ask the question, with no advertisement objects involved.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "game/shell/AdMobAppOpenAdManager.h"
#include "game/shell/AdsCountdown.h"
#include "game/shell/GenericGameSettings.h"
#include "runtime/core/AppSettings.h"

namespace game::test {
namespace {

using rt::ads::AdKind;

class AppOpenTest : public ShellFixture {
protected:
    AppOpenTest() {
        addAdObjects();
        AdMobController::Initialize();
    }
    void TearDown() override {
        // These settings are static, so an id set by one test would otherwise still be there for
        // the next.
        rt::AppSettings::reset();
        ShellFixture::TearDown();
    }
    AdMobAppOpenAdManager& switchedOn() {
        rt::AppSettings::set("AdMobAndroidAppOpenId", "house/app-open");
        auto& m = AdMobAppOpenAdManager::Instance();
        // The switch is set after Instance(), because it reads false once the manager exists, even
        // with an id configured.
        AdMobAppOpenAdManager::ENABLE_APP_OPEN_ADS = true;
        return m;
    }
};

// An id is present, so the switch alone has to stop loading, showing and disposing.
TEST_F(AppOpenTest, SwitchedOffByItsConfigurationTheManagerDoesNothing) {
    rt::AppSettings::set("AdMobAndroidAppOpenId", "house/app-open");
    auto& m = AdMobAppOpenAdManager::Instance();
    EXPECT_FALSE(AdMobAppOpenAdManager::ENABLE_APP_OPEN_ADS);
    m.LoadAd();
    answer();
    EXPECT_EQ(requestsOf(AdKind::AppOpen), 0u);
    EXPECT_FALSE(m.CanShowAppOpenAd());
    m.ShowAdIfAvailable();
    m.DisposeAd();
    EXPECT_EQ(rt::ads::FullScreenAd::onScreen(), nullptr);
}

TEST_F(AppOpenTest, ALoadedAdIsAvailableForFourHours) {
    auto& m = switchedOn();
    m.LoadAd();
    answer();
    ASSERT_TRUE(m.ad);
    EXPECT_TRUE(logged("AdMobAppOpenManager::LoadAd -> AD LOADED ith response : "));
    rt::WallClock::advance(3 * 3600 + 59 * 60);
    EXPECT_TRUE(m.IsAdAvailable());
    EXPECT_TRUE(m.CanShowAppOpenAd());
    // 3 h 59 min plus 60 s is exactly four hours, and that already counts as expired.
    rt::WallClock::advance(60);
    EXPECT_FALSE(m.IsAdAvailable());
    EXPECT_FALSE(m.CanShowAppOpenAd());
}

TEST_F(AppOpenTest, AnAdYoungerThanTwentyMinutesIsNotReplacedAndADismissalBlocksHalfAMinute) {
    auto& m = switchedOn();
    m.LoadAd();
    answer();
    // The stored advertisement is moments old, so this call makes no request and the count stays
    // at one.
    m.LoadAd();
    answer();
    EXPECT_EQ(requestsOf(AdKind::AppOpen), 1u);
    m.ShowAdIfAvailable();
    frames(2);
    EXPECT_TRUE(m.isShowingAd);
    closeShownCard();
    EXPECT_FALSE(m.isShowingAd);
    EXPECT_EQ(m.ad, nullptr);
    EXPECT_TRUE(AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived);
    EXPECT_TRUE(logged("AdMobAppOpenManager::setting AdMobListener.shouldHandleAppOpenAdClosed to true"));
    m.LoadAd();
    answer();
    EXPECT_FALSE(m.IsAdAvailable());  // dismissed less than half a minute ago
    // The block concerns availability, not loading: the advertisement fetched above is already
    // stored, and moving the clock by 31 s makes it available without a frame in between.
    rt::WallClock::advance(31);
    EXPECT_TRUE(m.IsAdAvailable());
}

TEST_F(AppOpenTest, TwoLoadSignalsWithIntervalZeroMakeOneLoad) {
    switchedOn();
    scene().createObject("Settings").addComponent<GenericGameSettings>().allowAppOpenAds = true;
    // The first signal loads an advertisement. The second finds it fresh and makes no request.
    for (int i = 0; i < 2; ++i) {
        AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived = true;
        frames(1);
        answer();
    }
    EXPECT_EQ(requestsOf(AdKind::AppOpen), 1u);
    EXPECT_EQ(AdMobListener::appOpenLoadRequestCount, 0);
}

class AdsCountdownTest : public ShellFixture {};

TEST_F(AdsCountdownTest, AStoredPositiveCountdownBlocksAndTheDecreaseStopsAtMinus100) {
    struct Case {
        bool stored;
        int value;
        bool allowed;
    } cases[] = {{false, 0, true}, {true, 3, false}, {true, 0, true}, {true, -5, true}};
    for (const auto& c : cases) {
        // The countdown is cached after its first read, so a new stored value needs this reset to
        // be seen.
        AdsCountdown::ResetForTests();
        rt::PreferenceStore::instance().deleteAll();
        if (c.stored) rt::PreferenceStore::instance().setInt("adcs", c.value);
        EXPECT_EQ(AdsCountdown::CanDisplayFullscreenAds(), c.allowed) << c.value;
    }
    // The floor of -100 must hold at its own value and for the smallest int, where subtracting one
    // would overflow. That value is written as a subtraction because 2147483648 does not fit in an
    // int.
    for (int start : {-100, -2147483647 - 1}) {
        AdsCountdown::ResetForTests();
        rt::PreferenceStore::instance().setInt("adcs", start);
        AdsCountdown::DecreaseCountdown();
        EXPECT_EQ(rt::PreferenceStore::instance().getInt("adcs"), -100);
    }
}

TEST_F(AdsCountdownTest, TheCountdownIsReadOncePerRun) {
    rt::PreferenceStore::instance().setInt("adcs", 2);
    EXPECT_FALSE(AdsCountdown::CanDisplayFullscreenAds());
    rt::PreferenceStore::instance().setInt("adcs", 0);
    // The stored 0 would allow the display, but the 2 read by the first call still decides.
    EXPECT_FALSE(AdsCountdown::CanDisplayFullscreenAds());
}

}  // namespace
}  // namespace game::test

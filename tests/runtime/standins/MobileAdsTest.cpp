/*
 * Drives simulated full screen and banner ads on the headless engine, with latency, fill and
 * failure rate set by the test. A load answers only after frames have run past the latency, and
 * events from showing or closing a card arrive on later frames, so tests step the backend between
 * an action and its check. Settings, the request log and the card on screen are shared static
 * state, which the fixture resets around each test. Paid events are the exception to frame
 * delivery: they come from a worker thread.
 */
#include <gtest/gtest.h>

#include "../support/HeadlessFixture.h"
#include <atomic>
#include <thread>

#include "runtime/core/GameObject.h"
#include "runtime/platform/Worker.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/standins/BannerView.h"
#include "runtime/standins/FullScreenAd.h"
#include "runtime/standins/MobileAds.h"

namespace {

using namespace rt::ads;

// Records the application events the SDK sends while a card shows.
class FocusProbe : public rt::Component {
public:
    std::vector<std::string> events;
    void onApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

class MobileAdsTest : public HeadlessFixture {
protected:
    MobileAdsTest() {
        MobileAds::reset();
        MobileAds::settings() = {};
        // A fixed seed makes random draws repeat from run to run.
        rt::Random::seed(7);
    }
    ~MobileAdsTest() override { MobileAds::reset(); }

    // Loads one card and runs frames until it must have answered. Returns null when the load
    // failed, with the message in error if the caller passed a string.
    std::shared_ptr<FullScreenAd> loadInterstitial(std::string* error = nullptr) {
        std::shared_ptr<FullScreenAd> loaded;
        bool answered = false;
        FullScreenAd::load(AdKind::Interstitial, "unit", {}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
            answered = true;
            loaded = ad;
            if (e && error) *error = e->message;
        });
        // The margin of 0.1 seconds takes the run past the latency. The callback writes to locals
        // by reference, so the answer has to arrive before this function returns.
        backend.runFor(MobileAds::settings().latencySeconds + 0.1);
        EXPECT_TRUE(answered);
        return loaded;
    }
};

TEST_F(MobileAdsTest, LoadsAnswerAfterTheLatencyAsTheSettingsSay) {
    struct Case {
        double failureRate, fill;
        bool loads;
        // Failure is tested with a fill of 1 and no fill with a failure rate of 0, so each message
        // has just one possible cause.
        const char* error;
    } cases[] = {{0, 1, true, ""}, {1, 1, false, "Network error"}, {0, 0, false, "No fill"}};
    for (const auto& c : cases) {
        MobileAds::settings().failureRate = c.failureRate;
        MobileAds::settings().fill = c.fill;
        std::string error;
        auto ad = loadInterstitial(&error);
        EXPECT_EQ(ad != nullptr, c.loads);
        EXPECT_EQ(error, c.error);
    }
    // Failed and unfilled loads are logged as requests too, so three loads give three entries.
    EXPECT_EQ(MobileAds::requests().size(), 3u);
}

TEST_F(MobileAdsTest, NothingAnswersBeforeTheLatencyHasPassed) {
    MobileAds::settings().latencySeconds = 2;
    bool answered = false;
    FullScreenAd::load(AdKind::Rewarded, "unit", {}, [&](auto, auto) { answered = true; });
    // 1.9 seconds is just short of the latency of 2, and the next 0.2 takes the total to 2.1.
    backend.runFor(1.9);
    EXPECT_FALSE(answered);
    backend.runFor(0.2);
    EXPECT_TRUE(answered);
}

TEST_F(MobileAdsTest, AShownCardTakesTheFocusStopsTheGameClockAndClosesOnlyAfterTheDelay) {
    auto& probe = scene().createObject("Probe").addComponent<FocusProbe>();
    // Has to be set before the card is shown, as this test expects the game clock to stop while
    // the card is up.
    MobileAds::setPauseAppDuringFullscreen(true);
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad);
    int closed = 0, opened = 0;
    ad->events.onClosed = [&] { ++closed; };
    ad->events.onOpened = [&] { ++opened; };
    ASSERT_TRUE(ad->show());
    // Showing uses the card up at once, before the frame that delivers the opened event.
    EXPECT_FALSE(ad->canShowAd());
    backend.step(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"blur", "pause"}));
    // Taken after the card has opened, as the reference for a clock that must stand still while
    // frames keep running.
    double gameTime = rt::Time::time();
    backend.runFor(1);
    EXPECT_EQ(rt::Time::time(), gameTime);
    // About one second has passed, which is too early to close. After another 2.1 seconds the same
    // call is accepted, so the delay runs on real frames and not on the stopped game clock.
    EXPECT_FALSE(ad->close());
    backend.runFor(2.1);
    EXPECT_TRUE(ad->close());
    // The card leaves the screen at once, but the closed event and the return of focus need
    // further frames.
    EXPECT_EQ(FullScreenAd::onScreen(), nullptr);
    backend.step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(rt::Time::timeScale(), 1);
    backend.step();
    // Time must move again after the close; a restored time scale alone would not prove that.
    EXPECT_GT(rt::Time::time(), gameTime);
}

TEST_F(MobileAdsTest, ACardShowsOnceAndAFailedShowIsReportedAsAnEvent) {
    auto ad = loadInterstitial();
    ASSERT_TRUE(ad->show());
    std::string failure;
    // Loading works while the first card is on screen; it is showing a second one that is refused.
    auto second = loadInterstitial();
    second->events.onFailedToShow = [&](AdError e) { failure = e.message; };
    EXPECT_FALSE(second->show());  // another card is on screen
    // The refusal is returned at once, but its event is delivered by a later frame.
    backend.step(2);
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(ad->show());
}

TEST_F(MobileAdsTest, ABannerShowsItselfOnLoadAtItsEdgeAndHidesOnRequest) {
    auto top = std::make_shared<BannerView>("unit", AdSize::anchoredAdaptive(450), 0, 0);
    int loaded = 0;
    top->events.onLoaded = [&] { ++loaded; };
    AdRequest request;
    request.addExtra("npa", "1");
    top->load(request);
    // The load call itself shows nothing; the banner appears when the load answers.
    EXPECT_FALSE(top->isVisible());
    backend.runFor(0.6);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(top->isLoaded());
    EXPECT_TRUE(top->isVisible());
    rt::GameObject* strip = scene().find("Strip");
    ASSERT_NE(strip, nullptr);
    // The bottom edge plus the height gives the top edge, which must touch the top of a screen 800
    // high.
    EXPECT_EQ(strip->getComponent<rt::RectTransform>()->screenRect().y + strip->getComponent<rt::RectTransform>()->screenRect().height, 800);
    top->hide();
    EXPECT_FALSE(top->isVisible());
    top->show();
    EXPECT_TRUE(top->isVisible());
    top->destroy();
    EXPECT_FALSE(top->isVisible());
    // The logged request keeps its extras, so a test can check which consent values were sent with
    // a load.
    EXPECT_EQ(MobileAds::requests().back().request.extra("npa"), "1");
}

TEST_F(MobileAdsTest, PaidEventsComeFromAnotherThread) {
    auto banner = std::make_shared<BannerView>("unit", AdSize::smartBanner(), AdPosition::Bottom);
    std::atomic<bool> paid{false};
    std::thread::id from;
    banner->events.onPaid = [&](AdValue v) {
        from = std::this_thread::get_id();
        // Written after the thread id, so whoever sees this flag set also sees the id.
        paid = v.valueMicros > 0;
    };
    banner->load({});
    backend.runFor(0.6);
    // Waits for the paying thread to end, so the flag and the id are final before they are read.
    rt::Worker::joinAll();
    ASSERT_TRUE(paid);
    EXPECT_NE(from, std::this_thread::get_id());
}

// As with a phone SDK: a load shows the banner, whatever was asked before.
TEST_F(MobileAdsTest, ABannerHiddenBeforeItLoadsShowsOnLoad) {
    auto bottom = std::make_shared<BannerView>("unit", AdSize::smartBanner(), AdPosition::Bottom);
    bottom->load({});
    // Called before the load has answered, so there is no visible banner to hide yet, and the
    // later answer shows it anyway.
    bottom->hide();
    backend.runFor(0.6);
    EXPECT_TRUE(bottom->isLoaded());
    EXPECT_TRUE(bottom->isVisible());
    EXPECT_EQ(scene().find("Strip")->getComponent<rt::RectTransform>()->screenRect().y, 0);
}

}  // namespace

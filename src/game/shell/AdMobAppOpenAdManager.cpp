/*
 * Looks after one app open ad at a time: loading it, judging its age, showing it and disposing of
 * it. Results and events from the ad library are passed through AdMobController::PostSdkEvent, and
 * the handlers look up the instance again when they run instead of keeping a pointer to it. A
 * generation number ties each load to the moment it was requested, so a late result can be
 * recognised and dropped. ENABLE_APP_OPEN_ADS gates loading, showing and disposal, and creating
 * the instance sets it to false.
 */
#include "game/shell/AdMobAppOpenAdManager.h"

#include <sstream>

#include "game/shell/AdMobController.h"
#include "game/shell/AdMobListener.h"
#include "game/shell/ZuAdSettings.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/WallClock.h"
#include "runtime/standins/FullScreenAd.h"

namespace game {

using rt::Log;
using rt::WallClock;

namespace {
constexpr const char* kTestAppOpenId = "house-test/app-open";
constexpr double kKeepSeconds = 4 * WallClock::kSecondsPerHour;
constexpr double kAfterDisplaySeconds = 0.5 * 60;
constexpr double kReplaceAfterSeconds = 20 * 60;

// The stored value is not used; initialising it is what registers the reset when the program
// starts.
bool registered = rt::ProcessReset::add([] { AdMobAppOpenAdManager::ResetForTests(); });
}  // namespace

// Created on first use. GetConfig runs right after creation, so a value given to
// ENABLE_APP_OPEN_ADS before the first call is overwritten.
AdMobAppOpenAdManager& AdMobAppOpenAdManager::Instance() {
    if (!instance_) {
        instance_ = std::make_unique<AdMobAppOpenAdManager>();
        instance_->GetConfig();
    }
    return *instance_;
}

void AdMobAppOpenAdManager::GetConfig() { ENABLE_APP_OPEN_ADS = false; }

// False without an ad, for 30 seconds after the last one closed, and once the held ad is four
// hours old. If an ad closed at second 1000, a call at 1029 is refused and one at 1030 goes on to
// the age check.
bool AdMobAppOpenAdManager::IsAdAvailable() const {
    double now = WallClock::utcNow();
    if (now - lastDisplayTime < kAfterDisplaySeconds || !ad) return false;
    return now - loadTime < kKeepSeconds;
}

void AdMobAppOpenAdManager::LoadAd() {
    if (!AdMobController::isInitialized || !ENABLE_APP_OPEN_ADS) return;
    std::ostringstream pct;
    pct << appOpenAdsPercentOfChanceOfShowing;
    Log::info(std::string("AdMobAppOpenManager::LoadAd. ENABLE_APP_OPEN_ADS+") + (ENABLE_APP_OPEN_ADS ? "True" : "False") +
              " appOpenAdsPercentOfChanceOfShowing=" + pct.str());
    std::string id = AdMobController::TEST_MODE ? kTestAppOpenId : ZuAdSettings::AdMobAndroidAppOpenId();
    if (id.empty()) return;
    // An ad younger than 20 minutes is kept. An older one is replaced, but it stays in place until
    // the new one has arrived.
    if (ad && WallClock::utcNow() - loadTime < kReplaceAfterSeconds) return;
    if (isShowingAd || loadPending_) return;
    loadPending_ = true;
    // The callback takes a copy of the number, so HandleLoaded can compare the generation at the
    // request with the current one.
    long gen = generation_;
    rt::ads::FullScreenAd::load(rt::ads::AdKind::AppOpen, id, AdMobController::createAdRequest(),
                                [gen](std::shared_ptr<rt::ads::FullScreenAd> loaded, std::optional<rt::ads::AdError> error) {
                                    AdMobController::PostSdkEvent([gen, loaded, error] {
                                        Instance().HandleLoaded(gen, loaded, error ? &error->message : nullptr);
                                    });
                                });
}

void AdMobAppOpenAdManager::HandleLoaded(long gen, std::shared_ptr<rt::ads::FullScreenAd> loaded, const std::string* error) {
    // A result from an earlier generation is destroyed here because nothing will take it over.
    // loadPending_ is left alone, as it may already belong to a newer load.
    if (gen != generation_) {
        if (loaded) loaded->destroy();
        return;
    }
    loadPending_ = false;
    if (error || !loaded) {
        Log::info("AdMobAppOpenManager::LoadAd Failed to load the ad. (reason: " + (error ? *error : std::string("no ad")) + ")");
        return;
    }
    Log::info("AdMobAppOpenManager::LoadAd -> AD LOADED ith response : " + loaded->responseInfo());
    // This deadline uses the local clock while loadTime below uses UTC. IsAdAvailable checks the
    // age from loadTime, and the showing code checks this deadline as well.
    expireTime = WallClock::localNow() + kKeepSeconds;
    // The old ad goes only once its replacement is in hand, so a failed load, which returns above,
    // leaves it usable.
    if (ad) ad->destroy();
    ad = loaded;
    loadTime = WallClock::utcNow();
    // Must follow the assignment, since the handlers are attached to the events of the ad now
    // held.
    RegisterHandlers();
}

void AdMobAppOpenAdManager::RegisterHandlers() {
    auto& ev = ad->events;
    // Wraps each handler so that it runs as a posted event on whatever Instance() returns at that
    // time.
    auto post = [](std::function<void(AdMobAppOpenAdManager&)> f) {
        AdMobController::PostSdkEvent([f] { f(Instance()); });
    };
    ev.onOpened = [post] {
        post([](AdMobAppOpenAdManager& m) {
            Log::info("AdMobAppOpenManager::HandleAdDidPresentFullScreenContent");
            Log::info("Displayed app open ad");
            m.isShowingAd = true;
        });
    };
    ev.onClosed = [post] {
        post([](AdMobAppOpenAdManager& m) {
            Log::info("AdMobAppOpenManager::HandleAdDidDismissFullScreenContent");
            Log::info("Closed app open ad");
            // Disposal also clears isShowingAd, and the time stored next starts the 30 second
            // pause in IsAdAvailable. No new load starts here; the handler only raises the signal
            // flag.
            m.DisposeAd();
            m.lastDisplayTime = WallClock::utcNow();
            if (AdMobListener::instance) {
                Log::info("AdMobAppOpenManager::setting AdMobListener.shouldHandleAppOpenAdClosed to true");
                AdMobListener::shouldHandleAppOpenAdClosed = true;
            }
            shouldLoadAppOpenAdSignalReceived = true;
        });
    };
    ev.onFailedToShow = [post](rt::ads::AdError e) {
        post([e](AdMobAppOpenAdManager& m) {
            Log::info("AdMobAppOpenManager::HandleAdFailedToPresentFullScreenContent");
            Log::info("Failed to present the ad (reason: " + e.message + ")");
            m.ad.reset();
        });
    };
    ev.onImpression = [post] { post([](AdMobAppOpenAdManager&) { Log::info("App open ad recorded an impression."); }); };
    ev.onClicked = [post] { post([](AdMobAppOpenAdManager&) { Log::info("App open ad was clicked."); }); };
    ev.onPaid = [post](rt::ads::AdValue v) {
        post([v](AdMobAppOpenAdManager&) {
            Log::info("App open ad paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
        });
    };
}

bool AdMobAppOpenAdManager::CanShowAppOpenAd() const {
    if (!ENABLE_APP_OPEN_ADS) return false;
    bool can = IsAdAvailable() && !isShowingAd && ad && ad->canShowAd() && WallClock::localNow() < expireTime;
    Log::info(can ? "AdMobAppOpenManager::CanShowAppOpenAd returning true" : "AdMobAppOpenManager::CanShowAppOpenAd returning false");
    return can;
}

void AdMobAppOpenAdManager::ShowAdIfAvailable() {
    if (!ENABLE_APP_OPEN_ADS || !IsAdAvailable() || isShowingAd) return;
    Log::info("AdMobAppOpenManager::ShowAdIfAvailable");
    try {
        // IsAdAvailable has already ruled out a null ad. isShowingAd is not set here but in
        // onOpened, and an exception from the ad is swallowed.
        if (ad->canShowAd() && WallClock::localNow() < expireTime) ad->show();
    } catch (...) {
    }
}

void AdMobAppOpenAdManager::DisposeAd() {
    if (!ENABLE_APP_OPEN_ADS) return;
    try {
        if (ad) ad->destroy();
    } catch (...) {
    }
    // Outside the try block, so the pointer and the flag are cleared even if destroy throws.
    ad.reset();
    isShowingAd = false;
}

// Makes any load still under way stale. The pending flag has to be cleared here, because the stale
// result returns before reaching the line that clears it, and LoadAd would otherwise keep
// refusing.
void AdMobAppOpenAdManager::AdvanceGeneration() {
    ++generation_;
    if (instance_) instance_->loadPending_ = false;
}

void AdMobAppOpenAdManager::ResetForTests() {
    instance_.reset();
    generation_ = 0;
    ENABLE_APP_OPEN_ADS = false;
    shouldLoadAppOpenAdSignalReceived = false;
}

}  // namespace game

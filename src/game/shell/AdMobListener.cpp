/*
 * Runs the advertising upkeep of a frame in a fixed order: the adapter's queued SDK events come
 * first, so the flags they raise are seen in the same update, then the app-open close, one reload
 * signal and the loaded banner. The signals are static booleans, so one raised twice before its
 * turn still counts once.
 */
#include "game/shell/AdMobListener.h"

#include <algorithm>

#include "game/shell/AdMobAppOpenAdManager.h"
#include "game/shell/AdMobController.h"
#include "game/shell/GenericGameSettings.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Singleton.h"

namespace game {

using rt::Log;

namespace {
bool registered = rt::ProcessReset::add([] { AdMobListener::ResetForTests(); });
}

void AdMobListener::awake() { rt::claimSingleton(*this, instance); }

void AdMobListener::update() {
    AdMobController::DeliverSdkEvents();
    if (shouldHandleAppOpenAdClosed) {
        Log::info("AdMobListener handling the close of an app open ad");
        scene().broadcast("OnAppOpenAdClosed");
        shouldHandleAppOpenAdClosed = false;
    }
    GenericGameSettings* settings = GenericGameSettings::instance.get();
    // The manager is fetched only once the settings allow app-open ads, then kept; until then an
    // app-open load signal stays raised and blocks none of the others.
    if (!appOpenAdManager && settings && settings->allowAppOpenAds) appOpenAdManager = &AdMobAppOpenAdManager::Instance();
    HandleOneReloadSignal();
    if (AdMobController::shouldHandleBannerAdReceived) {
        if (!AdMobController::isBannerSetToVisibleByApp) AdMobController::HideBannerAd();
        AdMobController::shouldHandleBannerAdReceived = false;
    }
}

// Each branch returns after clearing its own flag, so the rest wait for later frames: with all
// four raised, the interstitial is handled on the fourth. A signal whose load the settings forbid
// is still used up.
void AdMobListener::HandleOneReloadSignal() {
    GenericGameSettings* settings = GenericGameSettings::instance.get();
    if (appOpenAdManager && AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived) {
        Log::info("AdMobListener app open load signal, appOpenLoadRequestCount=" + std::to_string(appOpenLoadRequestCount) +
                  " appOpenLoadInterval=" + std::to_string(GenericGameSettings::appOpenLoadInterval));
        AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived = false;
        // Counts signals so that only the first of each cycle may load. With an interval of 3, c =
        // 0 loads, 1 and 2 are skipped, and 3 is skipped but resets the count, so the fifth signal
        // loads again.
        int c = appOpenLoadRequestCount++;
        if (c == 0) {
            if (settings && !GenericGameSettings::onlyLoadAppOpenAdInSetupAdFunction) appOpenAdManager->LoadAd();
        } else if (c + 1 > std::max(GenericGameSettings::appOpenLoadInterval, 1)) {
            appOpenLoadRequestCount = 0;
        }
        return;
    }
    if (AdMobController::shouldLoadRewardInterstitialAdSignalReceived) {
        AdMobController::shouldLoadRewardInterstitialAdSignalReceived = false;
        if (settings && !GenericGameSettings::onlyLoadRewardedInterstitialAdInSetupAdFunction) {
            AdMobController::CreateRewardBasedInterstitial();
        }
        return;
    }
    if (AdMobController::shouldLoadRewardedBasedVideoAdSignalReceived) {
        AdMobController::shouldLoadRewardedBasedVideoAdSignalReceived = false;
        if (settings && !GenericGameSettings::onlyLoadRewardedVideoAdInSetupAdFunction) AdMobController::CreateRewardBasedVideo();
        return;
    }
    if (AdMobController::shouldLoadInterstitialAdSignalReceived) {
        AdMobController::shouldLoadInterstitialAdSignalReceived = false;
        AdMobController::CreateFullscreen();
    }
}

void AdMobListener::ResetForTests() {
    instance.reset();
    appOpenAdManager = nullptr;
    appOpenLoadRequestCount = 0;
    shouldHandleAppOpenAdClosed = false;
}

}  // namespace game

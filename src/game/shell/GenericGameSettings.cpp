/*
 * The first component to awake becomes the persistent instance and copies the advertising switches
 * into the adapter's static flags. A later duplicate destroys its object and returns before the
 * copy, so the first instance's choices stand.
 */
#include "game/shell/GenericGameSettings.h"

#include "game/shell/AdMobController.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"

namespace game {

namespace {
bool registered = rt::ProcessReset::add([] { GenericGameSettings::ResetForTests(); });
}

void GenericGameSettings::awake() {
    if (instance && instance.get() != this) {
        rt::Log::info("Destroying GenericGameSettings");
        gameObject().destroyImmediate();
        return;
    }
    instance = rt::Ref<GenericGameSettings>(this);
    gameObject().dontDestroyOnLoad();
    // Copied only here: changing a switch after awake does not reach the adapter.
    AdMobController::ENABLE_REWARDED_VIDEO_ADS = allowRewardedVideoAds;
    AdMobController::ENABLE_REWARDED_INTERSTITIAL_ADS = allowRewardedInterstitialAds;
    AdMobController::ENABLE_APP_OPEN_ADS = allowAppOpenAds;
}

void GenericGameSettings::ResetForTests() {
    instance.reset();
    allowRewardedVideoAds = true;
    showInterstitialWhenStartingRound = false;
    onlyLoadAppOpenAdInSetupAdFunction = false;
    onlyLoadRewardedInterstitialAdInSetupAdFunction = false;
    onlyLoadRewardedVideoAdInSetupAdFunction = false;
    appOpenLoadInterval = 0;
}

}  // namespace game

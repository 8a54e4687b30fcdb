/*
 * Carries the game from one scene to the next. Static fields name the target and ask for an
 * interstitial, start settles both, and update counts frames until it launches LoadNextScene,
 * which loads in the background with activation held back. UpdateProgressBar then runs each frame,
 * both drawing the bar and testing the rules that let the scene in. These rules, the closed signal
 * and the check in update all end in allowActivation, the one place that releases the load. Waits
 * are measured on the real clock, so a time scale of zero does not stall them.
 */
#include "game/shell/LoadingScreenController.h"

#include <algorithm>
#include <sstream>

#include "game/shell/AdMobController.h"
#include "game/shell/InterstitialAdListener.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/SceneLoad.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Slider.h"

namespace game {

using rt::Log;
using rt::Time;

namespace {
// The variable exists only so that the call to add runs during static initialization.
bool registered = rt::ProcessReset::add([] { LoadingScreenController::ResetForTests(); });

std::string flag(bool b) { return b ? "True" : "False"; }

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

std::string LoadingScreenController::menuScene() {
    for (const char* name : {"TitleScene", "options", "GameScene"}) {
        if (rt::SceneManager::current().hasScene(name)) return name;
    }
    // Reached when none of the three is registered, so callers still get a name that isn't empty.
    return "TitleScene";
}

void LoadingScreenController::awake() {
    // The base must run too: it registers the operations that the inherited invoke calls refer to
    // by name.
    ScreenController::awake();
    on("OnInterstitialClosedSignalFromListener", [this] { OnInterstitialClosedSignalFromListener(); });
}

void LoadingScreenController::start() {
    // The static name survives this scene, so firstSceneName is used only until some code has set
    // a target.
    if (nextSceneName.empty()) nextSceneName = firstSceneName;
    if (!rt::SceneManager::current().hasScene(nextSceneName)) {
        Log::warning("LoadingScreenController no scene named " + nextSceneName + "; loading " + menuScene());
        nextSceneName = menuScene();
    }
    startTimeSeconds = Time::realtimeSinceStartup();
    Log::info("LoadingScreenController nextSceneName=" + nextSceneName + " shouldShowInterstitial=" + flag(shouldShowInterstitial) +
              " timeScale=" + number(Time::timeScale()) + " time=" + number(Time::time()));
    if (progressBar) progressBar->setRange(0, 100, false);
    // The static request is cleared on both paths. If the interval, the countdown or a missing ad
    // refuses it here, the request is dropped, not kept for the next loading scene.
    if (shouldShowInterstitial && CanShowInterstitial(false)) {
        HideBannerAd();
        shouldShowInterstitialInThisInstance = true;
        isWaitingToShowInterstitial = true;
        shouldShowInterstitial = false;
        if (icon) icon->setActive(false);
        return;
    }
    if (shouldShowBannerAd) ShowBannerAd(true);
    shouldShowInterstitialInThisInstance = false;
    shouldShowInterstitial = false;
    isWaitingToShowInterstitial = false;
}

void LoadingScreenController::update() {
    UpdateProgressBar();
    if (shouldShowInterstitialInThisInstance) {
        double now = Time::realtimeSinceStartup();
        // With the default of 2 seconds the attempt comes in the first frame past 2.0. The waiting
        // flag is cleared before the call, so there is a single attempt; after a failure
        // hasShownInterstitial stays false and update carries on to the countdown.
        if (isWaitingToShowInterstitial && now - startTimeSeconds > beforeInterstitialWaitTimeInSeconds) {
            isWaitingToShowInterstitial = false;
            if (ShowInterstitial()) {
                if (InterstitialAdListener* listener = InterstitialAdListener::instance.get()) listener->handler = &gameObject();
                interstitialDisplayTimeInSeconds = now;
                Log::info("LoadingScreenController interstitial is now showing");
                hasShownInterstitial = true;
            }
        }
        if (shouldShowInterstitialInThisInstance && !isWaitingToShowInterstitial && hasShownInterstitial) {
            bool open = IsInterstitialOpen();
            // Leaves before the countdown below, so counter stands still while the interstitial
            // covers the scene and resumes once focus has come back.
            if (!hasReturnedFromPause) return;
            if (!open && async) {
                Log::info("LoadingScreenController allowingSceneActivation PATH Z");
                if (HasShownFullProgressBarOrTheresNoProgressBar()) allowActivation("Z");
            }
        }
    }
    // From 10, the fourth pass gives 6 and sets up the ads, and the ninth gives 1 and starts the
    // load. The equality tests make each step happen once although the counter runs on below zero.
    --counter;
    if (icon && !hasShownInterstitial) icon->setActive(true);
    if (counter == 1) startRoutine(LoadNextScene());
    if (counter == 6) {
        if (isFirstTime) SetupAds();
        isFirstTime = false;
    }
}

rt::Routine LoadingScreenController::LoadNextScene() {
    Log::info("LoadingScreenController LoadNextScene() loading " + nextSceneName);
    async = rt::SceneManager::current().loadAsync(nextSceneName);
    if (!async) co_return;
    // Must come before the first wait, or a quick load could switch scenes with the interstitial
    // still to come.
    async->setAllowSceneActivation(false);
    // The local copy shares ownership, so the loop keeps a valid load even if the field is
    // reassigned.
    auto load = async;
    while (!load->isDone()) co_await rt::NextFrame{};
}

void LoadingScreenController::OnInterstitialClosedSignalFromListener() {
    Log::info("LoadingScreenController::OnInterstitialClosedSignalFromListener");
    if (async) allowActivation("closed signal");
}

void LoadingScreenController::allowActivation(const std::string& why, bool evenBehindAnInterstitial) {
    // A load already released is left alone, so several rules may fire in successive frames
    // without harm.
    if (!async || async->allowSceneActivation()) return;
    if (!evenBehindAnInterstitial && AdMobController::IsInterstitialOpen()) return;
    Log::info("LoadingScreenController activating the next scene: " + why);
    async->setAllowSceneActivation(true);
}

bool LoadingScreenController::HasShownFullProgressBarOrTheresNoProgressBar() const {
    // UpdateProgressBar takes one off the countdown in each frame with a full bar, so from 10 the
    // player sees it full for ten frames before this turns true.
    return !progressBar || (hasShownFullProgressBar && fullProgressBarCountdown <= 0);
}

void LoadingScreenController::UpdateProgressBar() {
    double now = Time::realtimeSinceStartup();
    double elapsed = now - startTimeSeconds;
    bool interstitialHere = shouldShowInterstitialInThisInstance;
    // In floats, as the bar's values are: 0.9f * 100 + 10 is exactly a full bar.
    float w = 0;
    if (shouldAdjustLoadingProgressWhenShowingInterstitial && interstitialHere) {
        if (hasShownInterstitial) {
            w = 50;
        } else {
            elapsed = std::min<double>(elapsed, beforeInterstitialWaitTimeInSeconds);
            // Waiting fills the first half: 1 s of a 2 s wait gives 1 * 100 / 2 * 0.5 = 25. Once
            // the interstitial has shown, w stays at 50 and the load supplies the other half.
            w = static_cast<float>(elapsed) * 100 / beforeInterstitialWaitTimeInSeconds * 0.5f;
        }
    }
    float p = 0;
    if (async) {
        float progress = async->progress();
        p = progress * (interstitialHere && shouldAdjustLoadingProgressWhenShowingInterstitial ? 50.0f : 100.0f);
        // The threshold lies below 0.9, the progress at which the sum below fills the bar, so the
        // rules are already being tested when it does.
        if (!async->allowSceneActivation() && progress >= 0.85f) {
            bool full = HasShownFullProgressBarOrTheresNoProgressBar();
            const char* label = nullptr;
            // The first match wins and its label goes to the log, which tells which rule let the
            // scene in.
            if (elapsed > 20 && full) {
                label = "1";
            } else if (!interstitialHere && elapsed <= minimumSecondsBeforeActivatingNextScene) {
                label = "2";
            } else if (!interstitialHere && full) {
                label = "1A";
            } else if (!interstitialHere) {
                label = "2";
            } else if (!isWaitingToShowInterstitial && elapsed > beforeInterstitialWaitTimeInSeconds + 1 && full) {
                label = "3";
            } else if (hasShownInterstitial && hasReturnedFromPause && full) {
                label = "4";
            } else if (hasReturnedFromPause && elapsed > 5 && full) {
                label = "5";
            } else if (elapsed > 60) {
                label = "6";
            }
            // Behind an open interstitial only the rule that bounds the wait applies.
            if (label && AdMobController::IsInterstitialOpen() && std::string(label) != "6") label = elapsed > 60 ? "6" : nullptr;
            if (label) {
                Log::info(std::string("LoadingScreenController UpdateProgressBar() allowingSceneActivation PATH ") + label);
                allowActivation(std::string("PATH ") + label, std::string(label) == "6");
            }
        }
    }
    if (!progressBar) return;
    // Slowed while the interstitial is awaited and in its first second; a show that failed
    // ends the wait, so the bar can fill and the scene go on.
    bool slowed = interstitialHere && (isWaitingToShowInterstitial || (hasShownInterstitial && interstitialDisplayTimeInSeconds >= 0 &&
                                                                       now - interstitialDisplayTimeInSeconds < 1));
    // With progress 0.9 and no share for the wait, a slowed bar stands at 90 * 0.6 = 54 and an
    // unslowed one at 100. With the shares split it is 45 + 50 + 10 = 105, which also counts as
    // full.
    float value = slowed ? (p + w) * 0.6f : p + w + 10;
    progressBar->setValue(value);
    if (value >= 100) {
        hasShownFullProgressBar = true;
        --fullProgressBarCountdown;
    }
}

void LoadingScreenController::onApplicationPause(bool paused) {
    Log::info("LoadingScreenController::OnApplicationPause " + flag(paused));
    if (paused) HideBannerAd();
}

void LoadingScreenController::onApplicationFocus(bool focused) {
    Log::info("LoadingScreenController::OnApplicationFocus " + flag(focused));
    // Focus gained before the interstitial was shown says nothing about its end, so it is not
    // counted.
    if (focused && hasShownInterstitial) hasReturnedFromPause = true;
    HideBannerAd();
}

void LoadingScreenController::ResetForTests() {
    nextSceneName.clear();
    isFirstTime = true;
    shouldShowInterstitial = false;
}

}  // namespace game

/*
 * Gives scenes their shared handling of advertisements, music, volumes, consent and pausing.
 * Showing a banner, an interstitial or a reward ad goes through AdMobController, while static
 * flags remember across scenes whether a banner is wanted and whether a fullscreen ad is behind
 * the next loss of focus. Delayed steps are named operations: registerOperations binds the names
 * in awake, and invoke and cancelInvoke use them later. HideBannerAd forgets the wish for a
 * banner, so code that wants it back must save the wish first. onApplicationPause draws on these
 * flags to restore the screen when the player returns.
 */
#include "game/shell/ScreenController.h"

#include <sstream>

#include "game/audio/MusicManager.h"
#include "game/audio/SoundFxManager.h"
#include "game/shell/AdMobAppOpenAdManager.h"
#include "game/shell/AdMobController.h"
#include "game/shell/AdsCountdown.h"
#include "game/shell/GenericGameSettings.h"
#include "game/shell/InterstitialAdListener.h"
#include "game/shell/PromptHooks.h"
#include "game/shell/ZuSplashScreen.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Screen.h"
#include "runtime/core/Time.h"
#include "runtime/core/WallClock.h"
#include "runtime/gfx/Camera.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

using rt::Log;
using rt::Time;

namespace {
bool registered = rt::ProcessReset::add([] { ScreenController::ResetForTests(); });

std::string flag(bool b) { return b ? "True" : "False"; }

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// These strings tie on, invoke and cancelInvoke together, so a step can be cancelled only under
// the very name it was scheduled with.
constexpr const char* kShowBannerLater = "ShowBannertAdAfterLostFocusDelay";
constexpr const char* kShowBannerAfterAppOpen = "ShowBannertAdAfterAppOpenAdDelay";
constexpr const char* kShowAppOpenAd = "ShowAppOpenAd";
constexpr const char* kHideSplashScreen = "HideSplashScreen";
constexpr const char* kShowInterstitialAfterOverlay = "ShowInterstitialAfterWaitOverlay";
constexpr const char* kHideWaitOverlay = "HideInterstitialWaitOverlay";
}  // namespace

ScreenController::ScreenController() {
    // Zero means not yet set. Only the first controller records the time, so changing scenes does
    // not restart the wait measured from it.
    if (startupTime == 0) startupTime = rt::WallClock::utcNow();
}

void ScreenController::registerOperations() {
    on(kShowBannerLater, [this] { ShowBannertAdAfterLostFocusDelay(); });
    on(kShowBannerAfterAppOpen, [this] { ShowBannertAdAfterAppOpenAdDelay(); });
    on(kShowAppOpenAd, [this] { ShowAppOpenAd(); });
    on(kHideSplashScreen, [this] { HideSplashScreen(); });
    on(kShowInterstitialAfterOverlay, [this] { ShowInterstitialAfterWaitOverlay(); });
    on(kHideWaitOverlay, [this] { HideInterstitialWaitOverlay(); });
    on("OnGDPRChanged", [this](const rt::MessageValue& v) { OnGDPRChanged(v.asString()); });
    on("OnSoundVolumeChanged", [this](const rt::MessageValue& v) { OnSoundVolumeChanged(v.asFloat()); });
    on("OnMusicVolumeChanged", [this](const rt::MessageValue& v) { OnMusicVolumeChanged(v.asFloat()); });
    on("OnAppOpenAdClosed", [this] { OnAppOpenAdClosed(); });
}

void ScreenController::computeSafeAreaPositions() {
    rt::Camera* camera = rt::Camera::main();
    // Without a main camera the positions keep their earlier values. Otherwise a safe area with y
    // 40 and height 700 maps screen heights 40 and 740 into the world.
    if (!camera) return;
    rt::Rect safe = rt::Screen::safeArea();
    bottomPosition = camera->screenToWorldPoint({0, safe.y, 0});
    topPosition = camera->screenToWorldPoint({0, safe.y + safe.height, 0});
}

void ScreenController::awake() {
    interstitialWaitOverlayMessage.clear();
    interstitialWaitOverlayWaitMessage = "Please wait";
    isInAppBrowserOpen = false;
    computeSafeAreaPositions();
    registerOperations();
}

void ScreenController::start() {
    isInAppBrowserOpen = false;
    // Set before it is recorded, so Pause(false) returns to 1 even if the previous scene was left
    // with its time stopped.
    Time::setTimeScale(1);
    mOriginalTimeScale = Time::timeScale();
    computeSafeAreaPositions();
    MusicManager* music = MusicManager::GetInstance();
    if (!music) return;
    Log::info(std::string("screenController.musicAudioClip=") + (musicAudioClip ? "clip" : "null"));
    // A scene with the same clip as the one playing lets it run on instead of starting it again.
    if (musicAudioClip && musicAudioClip != music->GetPlayingAudioClip()) {
        music->SwapMusic(musicAudioClip, 0);
        music->TurnOn(music->IsOn(), false);
    }
}

// ---------------------------------------------------------------- banner

void ScreenController::SetupAds() {
    // A failure to create the interstitial is swallowed so that the reward ads below are still
    // prepared.
    try {
        AdMobController::CreateFullscreen();
    } catch (...) {
    }
    AdMobController::CreateRewardBasedVideo();
    AdMobController::ReleaseRewardAdListeners();
}

void ScreenController::ShowBannerAd(bool shouldBeOnTop) {
    if (isInAppBrowserOpen) return;
    // Just after a fullscreen ad, or with a delayed show pending, the banner is postponed by 2.1 s
    // instead of shown. Cancelling first leaves one timer, and setting bannerAdWasOn lets the
    // delayed operation go through.
    if (showBannertAdAfterLostFocusDelayInvoked || wasShowingInterstitialBeforeLostFocus) {
        wasShowingInterstitialBeforeLostFocus = false;
        cancelInvoke(kShowBannerLater);
        bannerAdWasOn = true;
        invoke(kShowBannerLater, 2.1);
        return;
    }
    try {
        if (shouldBeOnTop) {
            AdMobController::ShowTopBannerAd();
        } else {
            AdMobController::ShowBannerAd();
        }
    } catch (...) {
    }
}

void ScreenController::ShowBannertAdAfterLostFocusDelay() {
    Log::info("ShowBannertAdAfterLostFocusDelay bannerAdWasOn=" + flag(bannerAdWasOn));
    // Must be cleared before ShowBannerAd, which would otherwise see the flag and postpone the
    // banner again, over and over.
    showBannertAdAfterLostFocusDelayInvoked = false;
    if (bannerAdWasOn) ShowBannerAd(true);
}

void ScreenController::InvokeShowBannerAd(double delay) {
    // Leaves a single pending show, timed from the latest request. When it fires, it still shows
    // nothing unless bannerAdWasOn is set.
    cancelInvoke(kShowBannerLater);
    invoke(kShowBannerLater, delay);
}

void ScreenController::HideBannerAd() {
    // The pending show goes as well, or the banner would come back by itself a moment later.
    cancelInvoke(kShowBannerLater);
    bannerAdWasOn = false;
    AdMobController::HideBannerAd();
}

void ScreenController::DisposeBannerAd() {
    HideBannerAd();
    AdMobController::DisposeBannerAd();
}

void ScreenController::DisposeAllAds() {
    HideBannerAd();
    AdMobController::DisposeAllAds();
}

void ScreenController::rememberBannerAndHide() {
    // Read before hiding and written back after, since HideBannerAd clears bannerAdWasOn. This is
    // the way to hide a banner that should return.
    bool wanted = AdMobController::isBannerSetToVisibleByApp;
    HideBannerAd();
    bannerAdWasOn = wanted;
}

// ---------------------------------------------------------------- interstitial

bool ScreenController::CanShowInterstitial(bool shouldIgnoreLastDisplayTime) {
    if (!shouldIgnoreLastDisplayTime) {
        if (Time::realtimeSinceStartup() < durationBeforeCanShowInterstitialInSeconds) return false;
        double delta = Time::time() - lastInterstitialDisplayTimeInSeconds;
        // A last display time of 0 means none yet, so the interval does not apply. With the 66 s
        // that ResetForTests sets and a display at 100, a request at 150 is refused and one at 166
        // passes. Ignoring the last display time also skips the wait after startup, but not the
        // two checks below.
        if (delta < delayPerInterstitialInSeconds && lastInterstitialDisplayTimeInSeconds != 0) return false;
    }
    if (!AdsCountdown::CanDisplayFullscreenAds()) return false;
    try {
        return AdMobController::IsFullscreenLoaded();
    } catch (...) {
        return false;
    }
}

void ScreenController::stopMusicAndSounds() {
    if (MusicManager* music = MusicManager::GetInstance()) music->StopMusic();
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->StopAllSounds();
}

bool ScreenController::ShowInterstitial(bool shouldIgnoreLastDisplayTime) {
    if (!CanShowInterstitial(shouldIgnoreLastDisplayTime)) return false;
    double t = Time::time();
    try {
        if (!AdMobController::IsFullscreenLoaded()) {
            AdMobController::CreateFullscreen();
            return false;
        }
        bool bannerWanted = AdMobController::isBannerSetToVisibleByApp;
        // Drops the timers that could put something on screen while the interstitial is up.
        cancelInvoke(kShowAppOpenAd);
        cancelInvoke(kHideSplashScreen);
        cancelInvoke(kShowBannerLater);
        HideBannerAd();
        bannerAdWasOn = bannerWanted;
        // Set before the call so that a pause raised by the ad is recognised as its doing.
        // onApplicationPause then skips the splash screen and keeps the wish for a banner.
        wasShowingInterstitialBeforeLostFocus = true;
        if (!AdMobController::ShowFullscreen()) {
            // No focus loss will follow: nothing may wait for one.
            wasShowingInterstitialBeforeLostFocus = false;
            if (bannerWanted) ShowBannerAd(true);
            return false;
        }
        // Silence and the new display time come only after a successful show, so a failed attempt
        // neither stops the music nor restarts the interval.
        stopMusicAndSounds();
        lastInterstitialDisplayTimeInSeconds = t;
        return true;
    } catch (...) {
        return false;
    }
}

bool ScreenController::IsInterstitialAvailable() {
    try {
        return AdMobController::IsFullscreenLoaded();
    } catch (...) {
        return false;
    }
}

bool ScreenController::IsInterstitialOpen() { return AdMobController::IsInterstitialOpen(); }
void ScreenController::HideInterstitial() { AdMobController::HideInterstitial(); }
void ScreenController::CreateFullscreenAd() { AdMobController::CreateFullscreen(); }
void ScreenController::CreateRewardBasedVideo() { AdMobController::CreateRewardBasedVideo(); }
bool ScreenController::IsRewardAdAvailable() { return AdMobController::IsRewardVideoReady(); }

bool ScreenController::IsRewardInterstitialAdAvailable() {
    // An exception counts as no ad, so a caller can use the answer directly to enable a button.
    try {
        return AdMobController::IsRewardInterstitialReady();
    } catch (...) {
        Log::error("ScreenController::IsRewardInterstitialAdAvailable EXCEPTION");
        return false;
    }
}

void ScreenController::ShowRewardAd() {
    rememberBannerAndHide();
    wasShowingInterstitialBeforeLostFocus = true;
    // A reward ad counts as a fullscreen display too, so the next ordinary interstitial has to
    // wait out the interval after it.
    lastInterstitialDisplayTimeInSeconds = Time::time();
    stopMusicAndSounds();
    AdMobController::ShowRewardVideo();
}

void ScreenController::ShowRewardInterstitialAd() {
    rememberBannerAndHide();
    wasShowingInterstitialBeforeLostFocus = true;
    lastInterstitialDisplayTimeInSeconds = Time::time();
    stopMusicAndSounds();
    AdMobController::ShowRewardInterstitialAd();
}

void ScreenController::GetRewardAdListeners() { AdMobController::GetRewardAdListeners(); }

// ---------------------------------------------------------------- wait overlay

bool ScreenController::HasInterstitialWaitOverlay() { return AdMobController::HasWaitOverlay(); }

void ScreenController::SetInterstitialWaitMesssage(const std::string& message, const std::string& waitMessage) {
    interstitialWaitOverlayMessage = message;
    interstitialWaitOverlayWaitMessage = waitMessage;
}

void ScreenController::ShowInterstitialWaitOverlay() {
    HideBannerAd();
    // The texts are handed over before the overlay appears, so it does not come up with those of
    // an earlier use.
    AdMobController::SetWaitMessage(interstitialWaitOverlayMessage, interstitialWaitOverlayWaitMessage);
    AdMobController::ShowWaitOverlay();
}

void ScreenController::HideInterstitialWaitOverlay() { AdMobController::HideWaitOverlay(); }

void ScreenController::CancelShowInterstitialWaitOverlay() {
    cancelInvoke(kShowInterstitialAfterOverlay);
    HideInterstitialWaitOverlay();
}

void ScreenController::ShowInterstitialWaitOverlayThenShowInterstitialUsingInvoke(double overlayDurationInSeconds) {
    // Clears what an earlier call or a resume may have scheduled. A leftover hide timer, for
    // instance, would take the new overlay away too soon.
    for (const char* name : {kShowAppOpenAd, kHideSplashScreen, kShowBannerLater, kHideWaitOverlay, kShowInterstitialAfterOverlay}) {
        cancelInvoke(name);
    }
    ShowInterstitialWaitOverlay();
    invoke(kShowInterstitialAfterOverlay, overlayDurationInSeconds);
}

void ScreenController::ShowInterstitialAfterWaitOverlay() {
    cancelInvoke(kShowInterstitialAfterOverlay);
    cancelInvoke(kHideWaitOverlay);
    // On success the overlay stays for another second behind the opening ad. On refusal it goes at
    // once and listeners get the closed message although nothing was shown, so that code waiting
    // for the ad to end can go on.
    if (ShowInterstitial(false)) {
        invoke(kHideWaitOverlay, 1);
        return;
    }
    HideInterstitialWaitOverlay();
    SendInterstitialClosedMessage();
}

void ScreenController::SendInterstitialClosedMessage() {
    for (InterstitialAdListener* l : scene().findObjectsOfType<InterstitialAdListener>()) l->OnInterstitialClosed();
}

// ---------------------------------------------------------------- app open, splash

bool ScreenController::CanShowAppOpenAd() {
    if (rt::WallClock::utcNow() - startupTime < MIN_SECONDS_BEFORE_APP_OPEN_AD_IS_SHOWN) return false;
    double delta = Time::time() - lastInterstitialDisplayTimeInSeconds;
    // Shares its timestamp with the interstitials and reward ads, so an app open ad keeps its
    // distance from those as well. Zero again means none yet.
    if (MIN_SECONDS_BETWEEN_APP_OPEN_ADS > delta && lastInterstitialDisplayTimeInSeconds != 0) return false;
    try {
        return AdMobAppOpenAdManager::Instance().CanShowAppOpenAd();
    } catch (...) {
        return false;
    }
}

void ScreenController::ShowAppOpenAd() { Log::info("ScreenController::ShowAppOpenAd"); }

void ScreenController::OnAppOpenAdClosed() {
    cancelInvoke(kHideSplashScreen);
    HideSplashScreen();
    if (bannerAdWasOnBeforeAppOpen) {
        cancelInvoke(kShowBannerAfterAppOpen);
        // ShowBannerAd finds this flag set when the 3.1 s are over and postpones once more by 2.1
        // s, so the banner returns after about 5.2 s if nothing else steps in.
        showBannertAdAfterLostFocusDelayInvoked = true;
        invoke(kShowBannerAfterAppOpen, 3.1);
    }
}

void ScreenController::ShowBannertAdAfterAppOpenAdDelay() {
    if (!bannerAdWasOnBeforeAppOpen) return;
    // Cleared before the show so that one app open ad brings the banner back once.
    bannerAdWasOnBeforeAppOpen = false;
    ShowBannerAd(true);
}

void ScreenController::ShowSplashScreen() {
    Log::info("ScreenController::ShowSplashScreen isFirstScene=" + flag(isFirstScene()) + " allowAppOpenAds=" + flag(false));
}

void ScreenController::HideSplashScreen() {
    Log::info("ScreenController::HideSplashScreen");
    GenericGameSettings* settings = GenericGameSettings::instance.get();
    // The splash screen is touched only where the settings allow app open ads; without settings
    // nothing happens.
    if (!settings || !settings->allowAppOpenAds) return;
    if (ZuSplashScreen* splash = ZuSplashScreen::GetInstance()) splash->HideSplashScreen();
}

// ---------------------------------------------------------------- consent, links

void ScreenController::OnGDPRChanged(const std::string&) {
    HideBannerAd();
    DisposeAllAds();
    SetupAds();
    ShowBannerAd(true);
}

void ScreenController::OnGDPRChanged() {
    Log::info("ScreenController::OnGDPRChanged");
    DisposeAllAds();
    HideBannerAd();
}

void ScreenController::OnGDPRButtonClicked() {
    HideBannerAd();
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->PlayClickSound();
    PromptHooks::OpenConsentDialog(true);
}

void ScreenController::OnPrivacyPolicyButtonClicked() { OpenPrivacyPolicy(); }

void ScreenController::OpenPrivacyPolicy() {
    HideBannerAd();
    PromptHooks::OpenPrivacyPolicy();
}

void ScreenController::OnRateButtonClicked() { PromptHooks::OpenRateLink(); }

void ScreenController::SetInAppBrowserIsOpen(bool isOpen) {
    // Only the change from closed to open saves the wish. A second open call would find the banner
    // already hidden and overwrite the wish with false.
    bool opening = isOpen && !isInAppBrowserOpen;
    isInAppBrowserOpen = isOpen;
    if (!opening || !rt::Engine::exists()) return;
    bannerWantedBeforeBrowser = AdMobController::isBannerSetToVisibleByApp || bannerAdWasOn;
    // The method is static, so it has to find the scene's controller by object name to hide the
    // banner and cancel its timer.
    if (rt::GameObject* o = rt::SceneManager::current().activeScene().find("ScreenController")) {
        if (auto* controller = o->getComponent<ScreenController>()) controller->HideBannerAd();
    }
}

void ScreenController::onBrowserClosed() {
    // Comes first because ShowBannerAd refuses while the browser counts as open.
    SetInAppBrowserIsOpen(false);
    // With the consent dialog up no banner is scheduled, and the saved wish stays stored.
    if (PromptHooks::IsConsentDialogVisible()) return;
    if (bannerWantedBeforeBrowser) bannerAdWasOn = true;
    bannerWantedBeforeBrowser = false;
    InvokeShowBannerAd(4);
}

// ---------------------------------------------------------------- volumes

void ScreenController::OnSoundVolumeChanged(float value) {
    // The message carries a percentage and the managers and the store take a fraction, so 80
    // becomes 0.8.
    float volume = value / 100;
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->SetGlobalVolume(volume);
    rt::PreferenceStore::instance().setFloat("soundVolume", volume);
    Log::info("globalSoundVolume=" + number(volume));
}

void ScreenController::OnMusicVolumeChanged(float value) {
    float volume = value / 100;
    rt::PreferenceStore::instance().setFloat("musicVolume", volume);
    Log::info("globalMusicVolume=" + number(volume));
    if (MusicManager* music = MusicManager::GetInstance()) music->SetGlobalVolume(volume);
}

void ScreenController::GetSoundVolumesFromPreference() {
    if (MusicManager* music = MusicManager::GetInstance()) {
        // A player who never set the volume gets 1, full loudness.
        music->globalVolume = rt::PreferenceStore::instance().getFloat("musicVolume", 1);
    }
}

// ---------------------------------------------------------------- pause, focus, quit

void ScreenController::Pause(bool shouldPause) {
    Log::info("ScreenController::Pause " + flag(shouldPause));
    isPaused = shouldPause;
    // Scale 0 stops game time but not the real clock, which the pause length below is measured on.
    Time::setTimeScale(shouldPause ? 0 : mOriginalTimeScale);
}

void ScreenController::onApplicationPause(bool paused) {
    if (!shouldHandlePause) return;
    Log::info("ScreenController::OnApplicationPause paused=" + flag(paused) + " wasShowingInterstitialBeforeLostFocus=" +
              flag(wasShowingInterstitialBeforeLostFocus) + " bannerAdWasOn=" + flag(bannerAdWasOn));
    if (paused) {
        pauseStartTimeInSeconds = Time::realtimeSinceStartup();
        cancelInvoke(kShowAppOpenAd);
        cancelInvoke(kShowInterstitialAfterOverlay);
        // The ad itself caused this pause, so no splash screen is raised. The wish for a banner
        // was saved by the code that showed the ad and is carried over the hide, which would erase
        // it.
        if (wasShowingInterstitialBeforeLostFocus) {
            bool keep = bannerAdWasOn;
            HideBannerAd();
            bannerAdWasOn = keep;
            return;
        }
        ShowSplashScreen();
        rememberBannerAndHide();
        return;
    }
    // Coming back counts like a fullscreen display, so the player does not meet an interstitial
    // right after returning.
    lastInterstitialDisplayTimeInSeconds = Time::time();
    // After more than two hours away the loaded ads are dropped. This also clears bannerAdWasOn
    // through HideBannerAd, so the banner branch below is then skipped.
    if (Time::realtimeSinceStartup() - pauseStartTimeInSeconds > 7200) DisposeAllAds();
    HideInterstitialWaitOverlay();
    // Timers set before the pause belong to a situation that is over; only those scheduled below
    // may fire.
    for (const char* name : {kShowInterstitialAfterOverlay, kHideWaitOverlay, kShowAppOpenAd, kHideSplashScreen}) cancelInvoke(name);
    bool appOpen = CanShowAppOpenAd();
    if (appOpen) {
        ShowSplashScreen();
        invoke(kHideSplashScreen, 2);
    } else {
        if (!wasShowingInterstitialBeforeLostFocus) AdMobAppOpenAdManager::shouldLoadAppOpenAdSignalReceived = true;
        HideSplashScreen();
    }
    if (bannerAdWasOn) {
        cancelInvoke(kShowBannerLater);
        showBannertAdAfterLostFocusDelayInvoked = false;
        // After a fullscreen ad the banner waits 3.1 s, after an ordinary pause 2.1 s. The flag
        // makes a ShowBannerAd call arriving in between restart the timer instead of showing the
        // banner at once.
        if (wasShowingInterstitialBeforeLostFocus) {
            wasShowingInterstitialBeforeLostFocus = false;
            invoke(kShowBannerLater, 3.1);
            showBannertAdAfterLostFocusDelayInvoked = true;
        } else if (appOpen) {
            bannerAdWasOnBeforeAppOpen = true;
            invoke(kShowAppOpenAd, 1);
        } else {
            invoke(kShowBannerLater, 2.1);
        }
        return;
    }
    if (!wasShowingInterstitialBeforeLostFocus && appOpen) {
        bannerAdWasOnBeforeAppOpen = false;
        invoke(kShowAppOpenAd, 0.5);
    }
}

void ScreenController::onApplicationFocus(bool focused) {
    Log::info("ScreenController::OnApplicationFocus focused=" + flag(focused));
}

void ScreenController::onApplicationQuit() {
    // The volume handlers only call setFloat, so the store is written out here before the process
    // ends.
    rt::PreferenceStore::instance().save();
    Log::info("ScreenController::OnApplicationQuit preferences saved");
}

// Static fields outlive scenes, so each new one must be put back here too, or one test's ads and
// timestamps would affect the next.
void ScreenController::ResetForTests() {
    startupTime = 0;
    MIN_SECONDS_BEFORE_APP_OPEN_AD_IS_SHOWN = 20;
    MIN_SECONDS_BETWEEN_APP_OPEN_ADS = 20;
    durationBeforeCanShowInterstitialInSeconds = 6;
    delayPerInterstitialInSeconds = 66;
    lastInterstitialDisplayTimeInSeconds = 0;
    pauseStartTimeInSeconds = 0;
    bannerAdWasOn = wasShowingInterstitialBeforeLostFocus = showBannertAdAfterLostFocusDelayInvoked = false;
    bannerAdWasOnBeforeAppOpen = isInAppBrowserOpen = bannerWantedBeforeBrowser = false;
}

}  // namespace game

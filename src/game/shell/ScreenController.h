#pragma once
// Base of every scene controller: where the scenes meet the advertising machinery. It owns the
// cross-scene advertising state, decides when an interstitial may be shown (on the game clock
// and the real clock, never mixed), hides and re-shows the banner around full-screen
// advertisements, the in-application browser and focus changes, rebuilds the advertisements
// when the consent choice changes ("OnGDPRChanged"), applies the volume sliders and flushes the
// preferences when the application quits.
#include <string>

#include "game/audio/PooledAudioSource.h"
#include "game/shell/SectionController.h"
#include "runtime/core/Vec3.h"

namespace game {

class ScreenController : public SectionController {
public:
    ScreenController();

    // --- Advertising ---
    void SetupAds();
    virtual void ShowBannerAd(bool shouldBeOnTop);
    void CallShowBannerAd() { ShowBannerAd(true); }
    void InvokeShowBannerAd(double delay);
    void HideBannerAd();
    void DisposeBannerAd();
    void DisposeAllAds();
    bool CanShowInterstitial(bool shouldIgnoreLastDisplayTime);
    bool ShowInterstitial() { return ShowInterstitial(false); }
    // True when an interstitial started.
    bool ShowInterstitial(bool shouldIgnoreLastDisplayTime);
    bool IsInterstitialAvailable();
    bool IsInterstitialOpen();
    void HideInterstitial();
    void CreateFullscreenAd();
    void CreateRewardBasedVideo();
    bool IsRewardAdAvailable();
    bool IsRewardInterstitialAdAvailable();
    void ShowRewardAd();
    void ShowRewardInterstitialAd();
    void GetRewardAdListeners();

    // --- Wait overlay, then interstitial ---
    bool HasInterstitialWaitOverlay();
    void SetInterstitialWaitMesssage(const std::string& message, const std::string& waitMessage);
    void ShowInterstitialWaitOverlay();
    void HideInterstitialWaitOverlay();
    void CancelShowInterstitialWaitOverlay();
    void ShowInterstitialWaitOverlayThenShowInterstitialUsingInvoke(double overlayDurationInSeconds);
    virtual void ShowInterstitialAfterWaitOverlay();
    void SendInterstitialClosedMessage();

    // --- App-open advertisements and the splash cover ---
    bool CanShowAppOpenAd();
    void ShowAppOpenAd();
    void OnAppOpenAdClosed();
    void ShowBannertAdAfterAppOpenAdDelay();
    void ShowBannertAdAfterLostFocusDelay();
    void ShowSplashScreen();
    void HideSplashScreen();
    void LoadSplashScreen() {}

    // --- Consent, links, volumes, pause ---
    virtual void OnGDPRChanged(const std::string& choice);
    virtual void OnGDPRChanged();
    virtual void OnGDPRButtonClicked();
    virtual void OnPrivacyPolicyButtonClicked();
    void OpenPrivacyPolicy();
    void OnRateButtonClicked();
    // Called when the in-application browser opens and closes.
    static void SetInAppBrowserIsOpen(bool isOpen);
    // Every close of the browser, its error path included, comes here.
    void onBrowserClosed();
    void OnSoundVolumeChanged(float value);
    void OnMusicVolumeChanged(float value);
    void GetSoundVolumesFromPreference();
    void Pause(bool shouldPause);
    bool IsPaused() const { return isPaused; }
    void CheckForSpecialKeys() {}

    // --- Fields ---
    AudioClipRef musicAudioClip;
    rt::Vec3 bottomPosition;
    rt::Vec3 topPosition;
    bool isPaused = false;
    double mOriginalTimeScale = 1;
    bool shouldHandlePause = false;
    std::string interstitialWaitOverlayMessage;
    std::string interstitialWaitOverlayWaitMessage = "Please wait";

    // --- Process-wide ---
    static inline double startupTime = 0;  // UTC, set at the first controller's creation
    static inline double MIN_SECONDS_BEFORE_APP_OPEN_AD_IS_SHOWN = 20;
    static inline double MIN_SECONDS_BETWEEN_APP_OPEN_ADS = 20;
    static inline float durationBeforeCanShowInterstitialInSeconds = 6;
    static inline float delayPerInterstitialInSeconds = 66;
    static inline double lastInterstitialDisplayTimeInSeconds = 0;
    static inline double pauseStartTimeInSeconds = 0;
    static inline bool bannerAdWasOn = false;
    static inline bool wasShowingInterstitialBeforeLostFocus = false;
    static inline bool showBannertAdAfterLostFocusDelayInvoked = false;
    static inline bool bannerAdWasOnBeforeAppOpen = false;
    static inline bool isInAppBrowserOpen = false;
    // Whether the banner was wanted when the browser opened.
    static inline bool bannerWantedBeforeBrowser = false;

    static void ResetForTests();

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

protected:
    virtual bool isFirstScene() const { return false; }
    void computeSafeAreaPositions();
    void stopMusicAndSounds();
    void rememberBannerAndHide();

private:
    void registerOperations();
};

}  // namespace game

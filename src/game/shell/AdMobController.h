#pragma once
// The only door to the advertising SDK: a static adapter whose state lives for the whole run.
// It initialises the SDK with the player's consent, shows the banner, loads, keeps, expires and
// shows interstitials and rewarded advertisements, and turns the SDK's events into listener
// calls and reload signals. SDK events are queued and delivered on the main loop, once per
// frame, by the adapter's persistent component (made on demand).
// Each kind keeps at most one load in flight; disposal and consent changes advance the kind's
// generation, so an answer to an older request is destroyed, never stored or shown.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"
#include "runtime/standins/AdTypes.h"

namespace rt::ads {
class BannerView;
class FullScreenAd;
}

namespace game {

class InterstitialAdListener;
class InterstitialWaitCanvas;
class RewardAdListener;

class AdMobController : public rt::Component {
public:
    // --- Initialisation and consent ---
    static void Initialize();
    // Personalised only for exactly "pa"; anything else asks for non-personalised ads.
    static void SetConsent(const std::string& choice);

    // --- Banner ---
    static void ShowBannerAd();
    static void ShowTopBannerAd();
    static void RequestBanner(bool isTopBanner);
    static void HideBannerAd();
    static void HideBannerView();
    static void DisposeBannerAd();
    static bool IsBannerAdAvailable();
    static bool IsBannerVisible();  // the SDK's banner is on screen
    static float TopBannerHeight();  // pixels a top banner takes on this screen; 0 without banners

    // --- Interstitial ---
    static void CreateFullscreen();
    static void RequestInterstitial();
    static bool IsFullscreenLoaded();
    static bool IsFullscreenReady();
    // True when a show started.
    static bool ShowFullscreen();
    static bool ShowInterstitial();
    static bool IsInterstitialOpen();
    static void HideInterstitial();
    static void DisposeInterstitial();

    // --- Rewarded video and rewarded interstitial ---
    static void CreateRewardBasedVideo();
    static void RequestRewardBasedVideo();
    static bool IsRewardVideoReady();
    static void ShowRewardVideo();
    static void DisposeRewardBasedVideo();
    static void CreateRewardBasedInterstitial();
    static void RequestRewardBasedInterstitial();
    static bool IsRewardInterstitialReady();
    static void ShowRewardInterstitialAd();
    static void DisposeRewardInterstitial();

    static void DisposeAppOpen();
    static void DisposeAllAds();

    // --- Listener caches ---
    static std::vector<RewardAdListener*> GetRewardAdListeners();
    static void ReleaseRewardAdListeners();
    static std::vector<InterstitialAdListener*> GetInterstitialAdListeners();
    static void ReleaseInterstitialAdListeners();

    // --- Wait overlay ---
    static void SetWaitMessage(const std::string& message, const std::string& waitMessage);
    static bool HasWaitOverlay();
    static bool ShowWaitOverlay();
    static bool HideWaitOverlay();

    // --- Volumes: the SDK plays at the smaller of the two reported volumes ---
    static void SetSoundVolume(float volume);
    static void SetMusicVolume(float volume);
    static int GetAdHeight() { return 0; }

    static bool HasBannerExpired();
    static bool HasInterstitialExpired();
    static bool HasRewardVideoExpired();
    static bool HasRewardInterstitialExpired();

    // The request every load uses, with "npa" = "1" unless personalised.
    static rt::ads::AdRequest createAdRequest();
    // Runs on the main loop at the adapter's next delivery; safe from any thread.
    static void PostSdkEvent(std::function<void()> event);
    static void DeliverSdkEvents();
    // Back to the state of a fresh run.
    static void ResetForTests();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- Process-wide state ---
    static inline bool isInitialized = false;
    static inline std::string npa = "1";
    static inline std::shared_ptr<rt::ads::BannerView> bannerView;
    static inline bool isBannerLoaded = false;
    static inline bool isBannerSetToVisibleByApp = false;
    static inline bool shouldHandleBannerAdReceived = false;
    static inline bool USE_ADAPTIVE_BANNER = true;
    static inline double lastBannerTimestamp = 0;
    static inline double lastBannerLoadTime = 0;
    static inline std::shared_ptr<rt::ads::FullScreenAd> interstitial;
    static inline bool isInterstitialOpen = false;
    static inline bool hasShownTheCurrentlyLoadedInterstitial = true;
    static inline int numOfTimesFullscreenIsLoaded = 0;
    static inline double lastInterstitialTimestamp = 0;
    static inline double lastInterstitialLoadTime = 0;
    static inline std::shared_ptr<rt::ads::FullScreenAd> rewardBasedVideo;
    static inline bool isRewardVideoShown = false;
    static inline bool isRewardVideoCompleted = false;
    static inline double lastRewardVideoRequestTimestamp = 0;
    static inline double lastRewardVideoLoadTime = 0;
    static inline std::shared_ptr<rt::ads::FullScreenAd> rewardInterstitialAd;
    static inline bool isRewardInterstitialAdShown = false;
    static inline bool isRewardInterstitialAdCompleted = false;
    static inline double lastRewardInterstitialRequestTimestamp = 0;
    static inline double lastRewardInterstitialLoadTime = 0;
    static inline float idleTimeLimitInSeconds = 7200;
    static inline int expirationDurationInHours = 2;
    static inline bool ENABLE_REWARDED_VIDEO_ADS = false;
    static inline bool ENABLE_REWARDED_INTERSTITIAL_ADS = false;
    static inline bool ENABLE_APP_OPEN_ADS = false;
    static inline bool shouldLoadInterstitialAdSignalReceived = false;
    static inline bool shouldLoadRewardedBasedVideoAdSignalReceived = false;
    static inline bool shouldLoadRewardInterstitialAdSignalReceived = false;
    static inline rt::Ref<InterstitialWaitCanvas> pleaseWaitCanvas;
    static inline float soundVolume = 0;
    static inline float musicVolume = 0;
    static inline bool TEST_MODE = false;
    static inline bool TEST_MODE_USE_TEST_AD_IDS = false;
    static inline bool ADD_TEST_DEVICES_IN_NON_TEST_MODE = false;
    static const std::array<const char*, 16> testDevices;

    // Loads in flight and generations, per full-screen kind.
    enum Slot { InterstitialSlot, RewardedSlot, RewardedInterstitialSlot, kSlots };
    static inline std::array<bool, kSlots> loadPending{};
    static inline std::array<long, kSlots> generation{};

    static inline rt::Ref<AdMobController> instance;

private:
    static bool InitializeAndCheck();
    static void ShowBanner(bool top);
    static InterstitialWaitCanvas* GetPleaseWaitCanvas();
    static void ApplyVolume();
    static void AdvanceGeneration(Slot slot);
    static void HandleInterstitialLoaded(long generation, std::shared_ptr<rt::ads::FullScreenAd> ad,
                                         const std::string* error);
    static void RegisterInterstitialHandlers(const std::shared_ptr<rt::ads::FullScreenAd>& ad);
    static void HandleInterstitialClosed();
    static void HandleInterstitialFailedToShow(const std::string& error);
    static void HandleRewardBasedVideoLoaded(long generation, std::shared_ptr<rt::ads::FullScreenAd> ad,
                                             const std::string* error);
    static void HandleRewardInterstitialLoaded(long generation, std::shared_ptr<rt::ads::FullScreenAd> ad,
                                               const std::string* error);
    static void RegisterRewardHandlers(const std::shared_ptr<rt::ads::FullScreenAd>& ad, bool video);
    static void TellRewardListeners(void (RewardAdListener::*operation)());
    static bool HasExpired(double loadTime);
    static void OnSceneUnloaded(const std::string& sceneName);

    static inline bool soundReported_ = false;
    static inline bool musicReported_ = false;
    static inline std::vector<rt::Ref<RewardAdListener>> rewardAdListeners_;
    static inline std::vector<rt::Ref<InterstitialAdListener>> interstitialAdListeners_;
    static inline bool rewardListenersCached_ = false;
    static inline bool interstitialListenersCached_ = false;
    int unloadListener_ = 0;
};

}  // namespace game

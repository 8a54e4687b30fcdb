#pragma once
// Keeps at most one app-open advertisement: loads it, keeps it for at most four hours, answers
// whether it may be shown, shows it and reports its dismissal. Its configuration switches it
// off, so in this game it stays idle; the rules hold for whoever switches it on.
#include <memory>
#include <string>

namespace rt::ads {
class FullScreenAd;
}

namespace game {

class AdMobAppOpenAdManager {
public:
    static AdMobAppOpenAdManager& Instance();  // made on first use; creation runs GetConfig
    void GetConfig();

    bool IsAdAvailable() const;
    void LoadAd();
    bool CanShowAppOpenAd() const;
    void ShowAdIfAvailable();
    void DisposeAd();

    // A consent change makes an answer to an earlier load stale.
    static void AdvanceGeneration();
    static void ResetForTests();

    double lastDisplayTime = -1e18;  // UTC; "never"
    double loadTime = 0;             // UTC
    double expireTime = 0;           // local time
    std::shared_ptr<rt::ads::FullScreenAd> ad;
    float appOpenAdsPercentOfChanceOfShowing = 100;
    bool isShowingAd = false;

    static inline bool ENABLE_APP_OPEN_ADS = false;
    static inline bool shouldLoadAppOpenAdSignalReceived = false;

private:
    void HandleLoaded(long generation, std::shared_ptr<rt::ads::FullScreenAd> loaded, const std::string* error);
    void RegisterHandlers();

    static inline std::unique_ptr<AdMobAppOpenAdManager> instance_;
    static inline long generation_ = 0;
    bool loadPending_ = false;
};

}  // namespace game

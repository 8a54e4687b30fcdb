#pragma once
// The persistent game-settings component: its process-wide fields are the settings other parts
// read, and at creation it hands the scene's advertising switches to the adapter.
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class GenericGameSettings : public rt::Component {
public:
    // --- Set in the scene ---
    bool allowAppOpenAds = false;
    bool allowRewardedInterstitialAds = false;

    static inline rt::Ref<GenericGameSettings> instance;
    static inline bool allowRewardedVideoAds = true;
    static inline bool showInterstitialWhenStartingRound = false;
    static inline bool onlyLoadAppOpenAdInSetupAdFunction = false;
    static inline bool onlyLoadRewardedInterstitialAdInSetupAdFunction = false;
    static inline bool onlyLoadRewardedVideoAdInSetupAdFunction = false;
    static inline int appOpenLoadInterval = 0;

    static void ResetForTests();

    void awake() override;
};

}  // namespace game

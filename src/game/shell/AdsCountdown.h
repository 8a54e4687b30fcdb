#pragma once
// A stored countdown that blocks interstitials while it is above zero ("adcs"). It is read
// from the preferences once per run and then held in memory.
#include <string>

namespace game {

class AdsCountdown {
public:
    static void FetchCountdownValue();
    static bool CanDisplayFullscreenAds();
    static void DecreaseCountdown();
    static void ResetForTests();

    static inline int coundownValue = 0;
    static inline bool isInitialized = false;
    static inline int initialValue = 0;
    static inline const std::string KEY = "adcs";
};

}  // namespace game

#pragma once
// Once per frame, turns the reload signals that the SDK's events raised into loads (at most one
// per frame), re-applies the wanted banner visibility after a banner loaded, and tells the
// scene controllers when an app-open advertisement was dismissed.
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class AdMobAppOpenAdManager;

class AdMobListener : public rt::Component {
public:
    static inline rt::Ref<AdMobListener> instance;
    static inline AdMobAppOpenAdManager* appOpenAdManager = nullptr;
    static inline int appOpenLoadRequestCount = 0;
    static inline bool shouldHandleAppOpenAdClosed = false;

    static void ResetForTests();

    void awake() override;
    void update() override;

private:
    void HandleOneReloadSignal();
};

}  // namespace game

#pragma once
// A full-screen house advertisement of the stand-in SDK (interstitial, rewarded, rewarded
// interstitial, app open): loaded with a completion, shown once as a card over everything with a
// close button that works after closeDelaySeconds. While it shows the application has lost the
// focus and is paused, as on a phone; the game clock stands still when the SDK was asked so.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Tracked.h"
#include "runtime/standins/AdTypes.h"

namespace rt::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    static void load(AdKind kind, std::string unitId, AdRequest request, LoadCallback onLoaded);

    struct Events {
        std::function<void(AdValue)> onPaid;
        std::function<void()> onImpression;
        std::function<void()> onClicked;
        std::function<void()> onOpened;
        std::function<void()> onClosed;
        std::function<void(AdError)> onFailedToShow;
    };
    Events events;

    AdKind kind() const { return kind_; }
    bool canShowAd() const { return !shown_ && !destroyed_; }
    // False when it cannot be shown (used, destroyed, or another card is on screen); then
    // onFailedToShow follows as the SDK's event.
    bool show(std::function<void(Reward)> onReward = {});
    void destroy();
    std::string responseInfo() const { return response_; }

    // What the close button does; nothing before it is active.
    bool close();
    bool isOnScreen() const { return static_cast<bool>(overlay_); }
    static std::shared_ptr<FullScreenAd> onScreen();

    FullScreenAd(AdKind kind, std::string unitId);
    ~FullScreenAd();

private:
    void buildOverlay();
    void finish();

    AdKind kind_;
    std::string unitId_;
    std::string response_;
    bool shown_ = false;
    bool destroyed_ = false;
    double shownAt_ = 0;
    double savedTimeScale_ = 1;
    bool pausedClock_ = false;
    std::function<void(Reward)> onReward_;
    Ref<GameObject> overlay_;
};

}  // namespace rt::ads

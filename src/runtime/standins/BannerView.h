#pragma once
// A banner of the stand-in SDK: a house-advertisement strip at the top or bottom of the screen.
// As with a phone SDK it shows itself whenever a load succeeds, even after a hide; hide and show
// change only its visibility; destroy removes it.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Tracked.h"
#include "runtime/standins/AdTypes.h"

namespace rt::ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    // At a screen position from the top-left corner, in pixels.
    BannerView(std::string unitId, AdSize size, int x, int y);
    ~BannerView();

    struct Events {
        std::function<void()> onLoaded;
        std::function<void(AdError)> onFailedToLoad;
        std::function<void()> onClicked;
        std::function<void(AdValue)> onPaid;
        std::function<void()> onImpression;
        std::function<void()> onOpened;
        std::function<void()> onClosed;
    };
    Events events;

    void load(AdRequest request);
    void show();
    void hide();
    void destroy();

    bool isLoaded() const { return loaded_; }
    bool isVisible() const;
    bool atTop() const { return position_ != AdPosition::Bottom; }
    AdSize size() const { return size_; }
    std::string responseInfo() const { return response_; }

private:
    void buildStrip();

    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    int x_ = 0;
    int y_ = 0;
    bool loaded_ = false;
    bool destroyed_ = false;
    std::string response_;
    Ref<GameObject> strip_;
};

}  // namespace rt::ads

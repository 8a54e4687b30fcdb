/*
 * Loads full-screen house ads and shows one at a time as a card built from canvas objects. load
 * queues the outcome and hands the callback a new ad or an error; show marks the ad used, builds
 * the overlay and may stop the clock; close, once the delay has passed, and destroy both end in
 * finish, which removes the card and restores the clock. Focus, pause and ad events are queued on
 * the pump, so they arrive after show or finish has returned.
 */
#include "runtime/standins/FullScreenAd.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"
#include "runtime/standins/MobileAds.h"

namespace rt::ads {

namespace {
constexpr int kSortingOrder = 29000;  // above the game, below the web view
// Weak, so the global does not keep an ad alive; it is empty again once the ad is gone.
std::weak_ptr<FullScreenAd> gOnScreen;
long gServed = 0;

// The close button's label: a countdown until it works.
class CloseLabel : public Component {
public:
    double activeAt = 0;
    void update() override {
        double left = activeAt - Time::realtimeSinceStartup();
        // Rounds up to whole seconds: 2.4 left gives int(2.4) + 1, shown as 3, and 0.3 left shows
        // 1.
        if (auto* text = gameObject().getComponent<Text>()) text->text = left > 0 ? std::to_string(int(left) + 1) : "X";
    }
};

GameObject& child(GameObject& parent, const char* name) {
    return parent.scene().createObject(name, &parent.transform());
}

Text& label(GameObject& o, const std::string& text, float size, Color color) {
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return t;
}
}  // namespace

FullScreenAd::FullScreenAd(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

FullScreenAd::~FullScreenAd() {
    if (GameObject* o = overlay_.get(); o && Engine::exists()) o->destroyImmediate();
}

void FullScreenAd::load(AdKind kind, std::string unitId, AdRequest request, LoadCallback onLoaded) {
    MobileAds::record(kind, unitId, request);
    MobileAds::later(MobileAds::settings().latencySeconds, [kind, unitId, onLoaded = std::move(onLoaded)] {
        AdError error;
        if (!MobileAds::rollOutcome(error)) {
            // onLoaded is called without a check for emptiness, so load needs a real callable.
            onLoaded(nullptr, error);
            return;
        }
        auto ad = std::make_shared<FullScreenAd>(kind, unitId);
        ad->response_ = "house " + std::string(kindName(kind)) + " #" + std::to_string(++gServed);
        // This pointer is the sole owner of the new ad: a callback that does not keep it lets the
        // ad be destroyed on return.
        onLoaded(ad, std::nullopt);
    });
}

std::shared_ptr<FullScreenAd> FullScreenAd::onScreen() { return gOnScreen.lock(); }

bool FullScreenAd::show(std::function<void(Reward)> onReward) {
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    // Refusal leaves shown_ as it was, so an ad turned away because another card is up can be
    // tried again later.
    if (!canShowAd() || onScreen()) {
        MobileAds::later(0, [self] {
            auto ad = self.lock();
            if (ad && ad->events.onFailedToShow) ad->events.onFailedToShow({1, "The ad can not be shown"});
        });
        return false;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    // Must be set before buildOverlay, which computes the countdown's end from it: shown at 10
    // with a delay of 3, the label turns to X at 13.
    shownAt_ = Time::realtimeSinceStartup();
    gOnScreen = self;
    buildOverlay();
    if (MobileAds::pausesAppDuringFullscreen()) {
        savedTimeScale_ = Time::timeScale();
        Time::setTimeScale(0);
        // finish goes by this flag, not by the setting, so changing the setting while the card is
        // up still restores the saved scale.
        pausedClock_ = true;
    }
    MobileAds::later(0, [self] {
        auto ad = self.lock();
        if (!ad) return;
        Engine::current().sendApplicationFocus(false);
        Engine::current().sendApplicationPause(true);
        if (ad->events.onOpened) ad->events.onOpened();
        if (ad->events.onImpression) ad->events.onImpression();
        if (ad->events.onPaid) MobileAds::raiseOffMainLoop([paid = ad->events.onPaid] { paid({1500, "USD"}); });
    });
    return true;
}

void FullScreenAd::buildOverlay() {
    Engine::ConstructionBatch batch;
    GameObject& root = SceneManager::current().activeScene().createObject("HouseAd");
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.referenceWidth = 450;
    canvas.referenceHeight = 800;
    canvas.matchWidthOrHeight = 0.5f;
    GameObject& backdrop = child(root, "Backdrop");
    backdrop.addComponent<RectTransform>().stretch();
    backdrop.addComponent<Image>().color = {0.05f, 0.07f, 0.12f, 0.92f};

    GameObject& card = child(root, "Card");
    card.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {380, 560});
    card.addComponent<Image>().color = {0.98f, 0.95f, 0.86f, 1};
    GameObject& title = child(card, "Title");
    title.addComponent<RectTransform>().place({0.5f, 1}, {0, -90}, {340, 80});
    label(title, "Chess Puzzles", 40, {0.20f, 0.13f, 0.07f, 1}).style = FontStyle::Bold;
    GameObject& body = child(card, "Body");
    body.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {320, 220});
    label(body, kind_ == AdKind::Interstitial || kind_ == AdKind::AppOpen
                    ? "A new puzzle every day.\nFree on your phone."
                    : "Watch to the end for your reward.",
          24, {0.25f, 0.2f, 0.15f, 1});
    GameObject& tag = child(card, "AdTag");
    tag.addComponent<RectTransform>().place({0, 0}, {40, 24}, {60, 28});
    label(tag, "Ad", 16, {0.45f, 0.4f, 0.35f, 1});

    GameObject& close = child(root, "CloseButton");
    close.addComponent<RectTransform>().place({1, 1}, {-40, -40}, {56, 56});
    close.addComponent<Image>().color = {1, 1, 1, 0.9f};
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    close.addComponent<Button>().onClick.add([self] {
        if (auto ad = self.lock()) ad->close();
    });
    GameObject& x = child(close, "Label");
    x.addComponent<RectTransform>().stretch();
    label(x, "X", 28, {0, 0, 0, 1});
    auto& countdown = x.addComponent<CloseLabel>();
    countdown.activeAt = shownAt_ + MobileAds::settings().closeDelaySeconds;
    root.dontDestroyOnLoad();
    overlay_ = Ref<GameObject>(&root);
}

bool FullScreenAd::close() {
    if (!overlay_) return false;
    // The delay is checked here as well as in the label, because the button takes clicks from the
    // start. The slack lets a click count when the clock falls a hair short of the due time.
    if (Time::realtimeSinceStartup() + Time::kClockSlack < shownAt_ + MobileAds::settings().closeDelaySeconds) return false;
    finish();
    return true;
}

void FullScreenAd::finish() {
    if (GameObject* o = overlay_.get()) o->destroyImmediate();
    overlay_.reset();
    // Cleared before the events are queued, so an onClosed handler can show another ad at once.
    gOnScreen.reset();
    if (pausedClock_) {
        Time::setTimeScale(savedTimeScale_);
        pausedClock_ = false;
    }
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    bool rewarded = kind_ == AdKind::Rewarded || kind_ == AdKind::RewardedInterstitial;
    MobileAds::later(0, [self, rewarded] {
        auto ad = self.lock();
        if (!ad) return;
        Engine::current().sendApplicationPause(false);
        Engine::current().sendApplicationFocus(true);
        // The reward comes before onClosed, so a close handler can already see it. Other kinds
        // ignore an onReward given to show.
        if (rewarded && ad->onReward_) ad->onReward_({"coins", 10});
        if (ad->events.onClosed) ad->events.onClosed();
    });
}

void FullScreenAd::destroy() {
    destroyed_ = true;
    if (overlay_) finish();
}

}  // namespace rt::ads

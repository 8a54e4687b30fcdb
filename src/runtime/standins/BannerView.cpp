/*
 * Draws a house banner as a canvas strip and reports its life through the events struct. A load is
 * recorded and queued on the pump; when its latency has passed, the outcome is rolled, and a
 * success builds the strip the first time, switches it on and raises the events. Queued jobs and
 * the click handler hold weak pointers, so the banner must be owned by a shared_ptr, or they find
 * nothing to act on. After destroy, load answers are dropped.
 */
#include "runtime/standins/BannerView.h"

#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"
#include "runtime/standins/MobileAds.h"

namespace rt::ads {

namespace {
constexpr int kSortingOrder = 28000;  // above the game, below full-screen cards
long gServed = 0;
}  // namespace

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::BannerView(std::string unitId, AdSize size, int x, int y)
    : unitId_(std::move(unitId)), size_(size), position_(AdPosition::Custom), x_(x), y_(y) {}

BannerView::~BannerView() {
    if (GameObject* o = strip_.get(); o && Engine::exists()) o->destroyImmediate();
}

void BannerView::load(AdRequest request) {
    MobileAds::record(AdKind::Banner, unitId_, request);
    std::weak_ptr<BannerView> self = weak_from_this();
    MobileAds::later(MobileAds::settings().latencySeconds, [self] {
        auto banner = self.lock();
        // The locked pointer keeps the banner alive through the callbacks below, even if one of
        // them drops the last outside reference.
        if (!banner || banner->destroyed_) return;
        AdError error;
        if (!MobileAds::rollOutcome(error)) {
            if (banner->events.onFailedToLoad) banner->events.onFailedToLoad(error);
            return;
        }
        banner->loaded_ = true;
        banner->response_ = "house banner #" + std::to_string(++gServed);
        // A later load reuses the strip, so a refresh makes no second canvas; switching it on
        // undoes an earlier hide.
        if (!banner->strip_) banner->buildStrip();
        if (GameObject* o = banner->strip_.get()) o->setActive(true);
        if (banner->events.onLoaded) banner->events.onLoaded();
        if (banner->events.onImpression) banner->events.onImpression();
        // The callback is copied because it runs on another thread, where the banner may already
        // be gone.
        if (banner->events.onPaid) MobileAds::raiseOffMainLoop([paid = banner->events.onPaid] { paid({200, "USD"}); });
    });
}

void BannerView::buildStrip() {
    Engine::ConstructionBatch batch;
    GameObject& root = SceneManager::current().activeScene().createObject("HouseBanner");
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    GameObject& strip = root.scene().createObject("Strip", &root.transform());
    auto& rect = strip.addComponent<RectTransform>();
    float height = static_cast<float>(size_.height);
    if (position_ == AdPosition::Custom) {
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.pivot = {0, 1};
        // The anchor is the top-left corner and y grows upwards here, so y is negated: x 20, y 100
        // becomes {20, -100}.
        rect.anchoredPosition = {static_cast<float>(x_), -static_cast<float>(y_)};
        rect.sizeDelta = {size_.width > 0 ? static_cast<float>(size_.width) : static_cast<float>(Screen::width()), height};
    } else {
        // Anchors and pivot share the edge: 1 for the top, 0 for the bottom. With the anchors
        // spanning 0 to 1, a width delta of 0 means the full parent width.
        float edge = position_ == AdPosition::Top ? 1.0f : 0.0f;
        rect.anchorMin = {0, edge};
        rect.anchorMax = {1, edge};
        rect.pivot = {0.5f, edge};
        rect.sizeDelta = {0, height};
    }
    strip.addComponent<Image>().color = {0.13f, 0.33f, 0.22f, 1};
    std::weak_ptr<BannerView> self = weak_from_this();
    strip.addComponent<Button>().onClick.add([self] {
        if (auto b = self.lock(); b && b->events.onClicked) b->events.onClicked();
    });
    GameObject& text = root.scene().createObject("Text", &strip.transform());
    text.addComponent<RectTransform>().stretch();
    auto& label = text.addComponent<Text>();
    label.text = "Ad - Chess Puzzles: a new puzzle every day";
    label.fontSize = 16;
    label.color = {1, 1, 1, 1};
    root.dontDestroyOnLoad();
    strip_ = Ref<GameObject>(&root);
}

void BannerView::show() {
    if (GameObject* o = strip_.get()) o->setActive(true);
}

void BannerView::hide() {
    if (GameObject* o = strip_.get()) o->setActive(false);
}

bool BannerView::isVisible() const {
    GameObject* o = strip_.get();
    return o && o->activeSelf();
}

void BannerView::destroy() {
    destroyed_ = true;
    loaded_ = false;
    if (GameObject* o = strip_.get()) o->destroyImmediate();
    strip_.reset();
}

}  // namespace rt::ads

/*
 * Requests, keeps, shows and drops banner, interstitial, rewarded video and rewarded interstitial
 * ads, with the state in static members that all callers share. A request first runs Initialize(),
 * which sets up the SDK, makes the controller object if there is none and reads the stored
 * consent. SDK callbacks only queue closures; update() runs them, so ad state changes there and
 * not inside a callback. Each full-screen load carries the generation of its slot, and a dispose
 * or a consent change advances that number, so a late answer is destroyed instead of stored. After
 * a full-screen ad closes or fails to show, a signal flag asks for the next load.
 */
#include "game/shell/AdMobController.h"

#include <mutex>
#include <sstream>

#include "game/shell/AdMobAppOpenAdManager.h"
#include "game/shell/InterstitialAdListener.h"
#include "game/shell/InterstitialWaitCanvas.h"
#include "game/shell/RewardAdListener.h"
#include "game/shell/ZuAdSettings.h"
#include "game/audio/AdVolumeReport.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Singleton.h"
#include "runtime/core/Time.h"
#include "runtime/core/WallClock.h"
#include "runtime/standins/BannerView.h"
#include "runtime/standins/FullScreenAd.h"
#include "runtime/standins/MobileAds.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

using rt::Log;
using rt::ads::AdKind;
using rt::ads::FullScreenAd;

// Handed to the SDK as a whole list or not at all: Initialize() passes it when TEST_MODE or
// ADD_TEST_DEVICES_IN_NON_TEST_MODE is set, and otherwise passes an empty list.
const std::array<const char*, 16> AdMobController::testDevices = {
    "3F1C8A0E5B7D4C2A", "9B2E7D4F1A6C3E8B", "5D8A2C7E4B1F9A3C", "7E4B1F9A3C5D8A2C",
    "1A6C3E8B9B2E7D4F", "4C2A3F1C8A0E5B7D", "8B9B2E7D4F1A6C3E", "2C7E4B1F9A3C5D8A",
    "6C3E8B9B2E7D4F1A", "0E5B7D4C2A3F1C8A", "A3C5D8A2C7E4B1F9", "E7D4F1A6C3E8B9B2",
    "C8A0E5B7D4C2A3F1", "F9A3C5D8A2C7E4B1", "B7D4C2A3F1C8A0E5", "D4F1A6C3E8B9B2E7"};

namespace {
// The stand-in SDK's published test unit ids.
constexpr const char* kTestBannerId = "house-test/banner";
constexpr const char* kTestInterstitialId = "house-test/interstitial";
constexpr const char* kTestRewardedId = "house-test/rewarded";
constexpr const char* kTestRewardedInterstitialId = "house-test/rewarded-interstitial";

// Guards gEvents alone. It is not recursive, so no event may run while it is held.
std::mutex gEventLock;
std::vector<std::function<void()>> gEvents;

std::string flag(bool b) { return b ? "True" : "False"; }

// Stream formatting drops trailing zeros: a reward of 10.0 is logged as "10", where std::to_string
// would give "10.000000".
std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Both flags are needed. With TEST_MODE alone the configured unit ids stay in use, although the
// test devices are registered.
bool useTestIds() { return AdMobController::TEST_MODE_USE_TEST_AD_IDS && AdMobController::TEST_MODE; }

// An empty result means that this kind of ad has no unit, and the request methods then return
// without loading. Under test ids it is never empty, whatever the settings hold.
std::string unitId(const std::string& configured, const char* testId) { return useTestIds() ? testId : configured; }

// Used both for requesting the top banner and for the space TopBannerHeight() reserves, so the two
// agree as long as they ask here.
rt::ads::AdSize topBannerSize() {
    using rt::ads::AdSize;
    return AdMobController::USE_ADAPTIVE_BANNER ? AdSize::anchoredAdaptive(rt::Screen::width()) : AdSize::smartBanner();
}

// The amount stays in micros, millionths of the currency unit: 1.5 dollars reads "1500000 USD".
std::string paidText(const rt::ads::AdValue& v) { return std::to_string(v.valueMicros) + " " + v.currencyCode; }

// Exists for its initialiser, which registers the reset during static initialisation, before any
// ad call is made.
bool registered = rt::ProcessReset::add([] { AdMobController::ResetForTests(); });
}  // namespace

// ---------------------------------------------------------------- component

void AdMobController::awake() {
    if (!rt::claimSingleton(*this, instance)) return;
}

void AdMobController::start() {
    auto& scenes = rt::SceneManager::current();
    // Drops an earlier registration first, so a repeated start() does not leave two listeners
    // behind. An id of 0 stands for no registration.
    if (unloadListener_) scenes.removeSceneUnloadedListener(unloadListener_);
    unloadListener_ = scenes.addSceneUnloadedListener([](const std::string& name) { OnSceneUnloaded(name); });
}

void AdMobController::update() { DeliverSdkEvents(); }

void AdMobController::onDestroy() {
    // During shutdown the engine may already be gone, and then there is no scene manager to
    // unregister from.
    if (unloadListener_ && rt::Engine::exists()) rt::SceneManager::current().removeSceneUnloadedListener(unloadListener_);
    unloadListener_ = 0;
}

// The cached listeners were found in a scene that may be the one going away. Emptying both caches
// makes the next lookup search the scene that is active by then.
void AdMobController::OnSceneUnloaded(const std::string& sceneName) {
    Log::info("AdMobController::OnSceneUnloaded() from " + sceneName);
    ReleaseRewardAdListeners();
    ReleaseInterstitialAdListeners();
}

// The way in for every SDK callback, whatever thread it arrives on. Closures must own what they
// use, since they run after the callback has returned; that is why ads, errors and values are
// captured by copy.
void AdMobController::PostSdkEvent(std::function<void()> event) {
    std::lock_guard lock(gEventLock);
    gEvents.push_back(std::move(event));
}

void AdMobController::DeliverSdkEvents() {
    std::vector<std::function<void()>> events;
    {
        std::lock_guard lock(gEventLock);
        // Takes the whole batch under the lock and runs it after release. An event may therefore
        // post another without deadlock, and the new one waits for the next call.
        events.swap(gEvents);
    }
    for (auto& e : events) e();
}

// ---------------------------------------------------------------- initialisation

void AdMobController::Initialize() {
    // The tracking-authorisation question is always settled on this platform.
    if (!isInitialized) {
        // A throw before isInitialized is set leaves it false, so the next request tries the whole
        // setup again.
        try {
            Log::info("AdMobController.Initialize() initializing");
            rt::ads::MobileAds::setPauseAppDuringFullscreen(true);
            rt::ads::MobileAds::initialize([] {});
            std::vector<std::string> devices;
            if (TEST_MODE || ADD_TEST_DEVICES_IN_NON_TEST_MODE) devices.assign(testDevices.begin(), testDevices.end());
            rt::ads::MobileAds::setTestDeviceIds(devices);
            lastBannerLoadTime = lastInterstitialLoadTime = lastRewardVideoLoadTime = lastRewardInterstitialLoadTime =
                rt::WallClock::k1998;
            // An instance placed in the scene and claimed in awake() is used as it is. One is
            // needed because its update() delivers the queued SDK events.
            if (!instance) {
                rt::Engine::ConstructionBatch batch;
                rt::SceneManager::current().activeScene().createObject("AdMobController").addComponent<AdMobController>();
            }
            AdVolumeReport::sound().setReceiver([](float v) { SetSoundVolume(v); });
            AdVolumeReport::music().setReceiver([](float v) { SetMusicVolume(v); });
            GetPleaseWaitCanvas();
            // Must come before ApplyVolume(), which does nothing until this is set. Volumes
            // reported before initialisation reach the SDK through that call.
            isInitialized = true;
            ApplyVolume();
        } catch (const std::exception& e) {
            Log::info(std::string("AdMobController ERROR in Initialize() ") + e.what());
        }
    }
    // Runs on every call, not just the first, so each request follows the stored choice. With
    // nothing stored the default is the non-personalised one.
    SetConsent(rt::PreferenceStore::instance().getString("GDPR_npa", "npa"));
    HideWaitOverlay();
}

// The gate in front of each request. Initialize() swallows its own errors, so the flag is the only
// sign of whether it worked.
bool AdMobController::InitializeAndCheck() {
    Initialize();
    return isInitialized;
}

void AdMobController::SetConsent(const std::string& choice) {
    std::string before = npa;
    // Only the exact text "pa" grants personalised ads. Anything else, including an empty or
    // unknown value, counts as a refusal.
    npa = choice == "pa" ? "0" : "1";
    // Initialize() comes through here before each request, so an unchanged choice must leave
    // running loads and stored ads alone.
    if (npa == before) return;
    // Whatever was asked for under the other choice is never stored; after a refusal nothing
    // personalised that is already here may be shown either.
    for (int s = 0; s < kSlots; ++s) AdvanceGeneration(static_cast<Slot>(s));
    // The app-open manager counts its generations separately, so the loop above does not reach it.
    AdMobAppOpenAdManager::AdvanceGeneration();
    // Only a refusal drops ads already held. After a grant they may still be shown, as they were
    // requested under the stricter choice.
    if (npa == "1") DisposeAllAds();
}

rt::ads::AdRequest AdMobController::createAdRequest() {
    Log::info("AdMobController::createAdRequest TEST_MODE=" + flag(TEST_MODE) + " npa = " + npa);
    rt::ads::AdRequest request;
    // The extra asks the SDK for non-personalised ads. It is left out only after an explicit
    // grant, so the starting state without an answer is the restrictive one.
    if (npa != "0") request.addExtra("npa", "1");
    return request;
}

// Makes the answer to any running load stale. A load sent with generation 3 finds 4 when its
// answer is delivered, and its ad is destroyed. Clearing the pending mark lets a new load start at
// once instead of waiting for the old answer.
void AdMobController::AdvanceGeneration(Slot slot) {
    ++generation[slot];
    loadPending[slot] = false;
}

// Uses UTC wall-clock time, unlike the idle checks, which use the engine's clock. The comparison
// is strict: with a limit of 2 hours, an ad loaded 2.5 hours ago has expired and one loaded
// exactly 2 hours ago has not.
bool AdMobController::HasExpired(double loadTime) {
    return (rt::WallClock::utcNow() - loadTime) / rt::WallClock::kSecondsPerHour > expirationDurationInHours;
}

bool AdMobController::HasBannerExpired() { return HasExpired(lastBannerLoadTime); }
bool AdMobController::HasInterstitialExpired() { return HasExpired(lastInterstitialLoadTime); }
bool AdMobController::HasRewardVideoExpired() { return HasExpired(lastRewardVideoLoadTime); }
bool AdMobController::HasRewardInterstitialExpired() { return HasExpired(lastRewardInterstitialLoadTime); }

// ---------------------------------------------------------------- banner

void AdMobController::ShowBannerAd() { ShowBanner(false); }

void AdMobController::ShowTopBannerAd() {
    Log::info("AdMobController::ShowTopBannerAd isInitialized=" + flag(isInitialized));
    ShowBanner(true);
}

// Reuses a live banner where it can and requests one otherwise. The position counts only for a new
// request: a banner that is already there is shown where it was created, whichever caller asks.
void AdMobController::ShowBanner(bool top) {
    if (!InitializeAndCheck()) return;
    try {
        double now = rt::Time::time();
        if (bannerView) {
            // With a limit of 7200 seconds, a banner requested at 100 is dropped at 7301 even if
            // it loaded well. After this the pointer is empty, hence the second test of it below.
            if (now - lastBannerTimestamp > idleTimeLimitInSeconds) {
                HideBannerAd();
                DisposeBannerAd();
            }
            if (bannerView && HasBannerExpired()) {
                HideBannerAd();
                DisposeBannerAd();
            }
        }
        // Must follow the disposals above, because HideBannerAd() clears this flag.
        isBannerSetToVisibleByApp = true;
        if (bannerView && isBannerLoaded) {
            bannerView->show();
            return;
        }
        // Gives a running load 60 seconds before it is replaced. Requested at 100, the same view
        // is shown at 130; at 170 a new one is requested.
        if (bannerView && lastBannerTimestamp != 0 && now - lastBannerTimestamp < 60) {
            bannerView->show();
            return;
        }
        RequestBanner(top);
        // The stamps follow the request because a first-time Initialize() inside it would
        // overwrite the load time.
        lastBannerTimestamp = now;
        lastBannerLoadTime = rt::WallClock::utcNow();
    } catch (...) {
    }
}

void AdMobController::RequestBanner(bool isTopBanner) {
    if (!InitializeAndCheck()) return;
    std::string id = unitId(ZuAdSettings::AdMobAndroidBannerId(), kTestBannerId);
    // Leaves any existing banner untouched, since nothing could replace it.
    if (id.empty()) return;
    try {
        isBannerLoaded = false;
        Log::info("AdMobController RequestBanner");
        if (bannerView) {
            // Replacing the banner does not change whether the application wants one.
            bool wanted = isBannerSetToVisibleByApp;
            DisposeBannerAd();
            isBannerSetToVisibleByApp = wanted;
        }
        using rt::ads::AdSize;
        if (isTopBanner) {
            bannerView = std::make_shared<rt::ads::BannerView>(id, topBannerSize(), 0, 0);
        } else {
            bannerView = std::make_shared<rt::ads::BannerView>(id, AdSize::smartBanner(), rt::ads::AdPosition::Bottom);
        }
        // The handlers are stored in the banner itself, so a strong pointer in them would form a
        // cycle and keep it alive.
        std::weak_ptr<rt::ads::BannerView> weak = bannerView;
        // True while the banner that raised the event is still the one in use. A load event can
        // wait in the queue while its banner is replaced, and must not then mark the new banner as
        // loaded.
        auto current = [weak] { return weak.lock() && weak.lock() == bannerView; };
        auto& ev = bannerView->events;
        ev.onLoaded = [weak, current] {
            PostSdkEvent([weak, current] {
                if (!current()) return;
                isBannerLoaded = true;
                shouldHandleBannerAdReceived = true;
                Log::info("Banner view loaded an ad with response : " + weak.lock()->responseInfo());
            });
        };
        ev.onFailedToLoad = [](rt::ads::AdError e) {
            PostSdkEvent([e] { Log::info("AdMobController::HandleBannerAdFailedToLoad event received with message: " + e.message); });
        };
        ev.onClicked = [] { PostSdkEvent([] { Log::info("AdMobController::HandleBannerAdClicked event received"); }); };
        ev.onPaid = [](rt::ads::AdValue v) {
            PostSdkEvent([v] {
                Log::info("AdMobController::HandleBannerAdPaid event received " + std::to_string(v.valueMicros) + " " +
                          v.currencyCode + ".");
            });
        };
        ev.onImpression = [] { PostSdkEvent([] { Log::info("AdMobController::HandleBannerAdImpressionRecorded event received"); }); };
        ev.onOpened = [] { PostSdkEvent([] { Log::info("AdMobController::HandleBannerAdOpened event received"); }); };
        ev.onClosed = [] { PostSdkEvent([] { Log::info("AdMobController::HandleBannerAdClosed event received"); }); };
        // Comes last, so the handlers are attached and bannerView is set before any answer can
        // arrive.
        bannerView->load(createAdRequest());
    } catch (...) {
    }
}

// Records that the application no longer wants a banner and hides the view, but keeps it loaded,
// so a later ShowBanner() can bring it back without a request.
void AdMobController::HideBannerAd() {
    if (!isInitialized) return;
    Log::info("AdMobController::HideBannerAd  legacy");
    isBannerSetToVisibleByApp = false;
    HideBannerView();
    Log::info("AdMobController::HideBannerAd  legacy DONE");
}

// Hides the view and leaves the application's wish untouched. An SDK error is logged and goes no
// further.
void AdMobController::HideBannerView() {
    try {
        if (bannerView) bannerView->hide();
    } catch (const std::exception& e) {
        Log::info(std::string("AdMobController::HideBannerView ERROR ") + e.what());
    }
}

void AdMobController::DisposeBannerAd() {
    if (!isInitialized) return;
    HideBannerAd();
    isBannerLoaded = false;
    shouldHandleBannerAdReceived = false;
    if (bannerView) {
        // Handlers go before the destroy, so nothing raised during it is queued. An event queued
        // earlier is stopped by the check in RequestBanner().
        bannerView->events = {};
        bannerView->destroy();
    }
    bannerView.reset();
}

bool AdMobController::IsBannerAdAvailable() { return bannerView && isBannerLoaded; }

bool AdMobController::IsBannerVisible() { return bannerView && bannerView->isVisible(); }

// Kept free whether or not a banner shows at the moment, so nothing jumps when one comes or goes.
float AdMobController::TopBannerHeight() {
    // Without a unit id no banner can be requested, so no space is set aside for one.
    if (unitId(ZuAdSettings::AdMobAndroidBannerId(), kTestBannerId).empty()) return 0;
    return static_cast<float>(topBannerSize().height);
}

// ---------------------------------------------------------------- interstitial

void AdMobController::CreateFullscreen() {
    Log::info("AdMobController::CreateFullScreen  legacy numOfTimesFullscreenIsLoaded=" +
              std::to_string(numOfTimesFullscreenIsLoaded) +
              " hasShownTheCurrentlyLoadedInterstitial=" + flag(hasShownTheCurrentlyLoadedInterstitial));
    double now = rt::Time::time();
    // The count covers a run of requests with no gap above 180 seconds. DisposeInterstitial() sets
    // the stamp to 0, which also ends the run once the engine's clock has passed 180.
    if (now - lastInterstitialTimestamp > 180) {
        Log::info("Resetting numOfTimesFullscreenIsLoaded to 0");
        numOfTimesFullscreenIsLoaded = 0;
    }
    // A request disposes of the current ad first, so it must not start while that ad is on screen.
    if (isInterstitialOpen) {
        Log::info("AdMobController::CreateFullScreen  returning because isInterstitialOpen is true");
        return;
    }
    // Keeps the ad in hand if it is still unshown, or if the run has reached five requests. With a
    // count of 2, a shown ad is replaced; with a count of 5, even a shown one blocks another
    // request until 180 seconds have passed. A stamp of 0 or an empty pointer always lets the
    // request through.
    if ((numOfTimesFullscreenIsLoaded > 4 || !hasShownTheCurrentlyLoadedInterstitial) && lastInterstitialTimestamp != 0 &&
        interstitial && (interstitial->canShowAd() || now - lastInterstitialTimestamp <= 180)) {
        Log::info("AdMobController::CreateFullScreen  returning because there's already interstitial available");
        return;
    }
    if (loadPending[InterstitialSlot]) {
        Log::info("AdMobController::CreateFullScreen  returning because an interstitial is already loading");
        return;
    }
    // The fields below are set after this call because it disposes of the old ad, which marks the
    // interstitial as shown and clears the stamp. A first-time Initialize() within it resets the
    // load time too.
    RequestInterstitial();
    isInterstitialOpen = false;
    hasShownTheCurrentlyLoadedInterstitial = false;
    lastInterstitialTimestamp = now;
    lastInterstitialLoadTime = rt::WallClock::utcNow();
    ++numOfTimesFullscreenIsLoaded;
    Log::info("AdMobController::CreateFullScreen  legacy DONE");
}

void AdMobController::RequestInterstitial() {
    if (!InitializeAndCheck()) return;
    std::string id = unitId(ZuAdSettings::AdMobAndroidInterstitialId(), kTestInterstitialId);
    if (id.empty()) return;
    try {
        // Advances the generation and clears the pending mark, so the number is read and the mark
        // set only after it.
        DisposeInterstitial();
        long gen = generation[InterstitialSlot];
        loadPending[InterstitialSlot] = true;
        FullScreenAd::load(AdKind::Interstitial, id, createAdRequest(),
                           [gen](std::shared_ptr<FullScreenAd> ad, std::optional<rt::ads::AdError> error) {
                               PostSdkEvent([gen, ad, error] {
                                   // The pointer refers to the error captured in the queued
                                   // closure. It is valid during this call and must not be kept.
                                   HandleInterstitialLoaded(gen, ad, error ? &error->message : nullptr);
                               });
                           });
    } catch (...) {
    }
}

void AdMobController::HandleInterstitialLoaded(long gen, std::shared_ptr<FullScreenAd> ad, const std::string* error) {
    // A stale answer leaves the pending mark alone, since by now it may belong to a newer load.
    if (gen != generation[InterstitialSlot]) {
        Log::info("AdMobController::HandleInterstitialLoaded discarding an interstitial requested before a dispose or a consent change");
        if (ad) ad->destroy();
        return;
    }
    loadPending[InterstitialSlot] = false;
    hasShownTheCurrentlyLoadedInterstitial = false;
    if (error || !ad) {
        Log::error("interstitial ad failed to load an ad with error : " + (error ? *error : std::string("no ad")));
        return;
    }
    Log::info("AdMobController::HandleInterstitialLoaded event received with response : " + ad->responseInfo());
    interstitial = ad;
    // Handlers are attached here, while the loaded event is being delivered and before any show
    // call can come from later code.
    RegisterInterstitialHandlers(ad);
}

void AdMobController::RegisterInterstitialHandlers(const std::shared_ptr<FullScreenAd>& ad) {
    auto& ev = ad->events;
    ev.onPaid = [](rt::ads::AdValue v) {
        PostSdkEvent([v] { Log::info("AdMobController::HandleInterstitialPaid event received - ad paid " + paidText(v) + "."); });
    };
    ev.onImpression = [] { PostSdkEvent([] { Log::info("AdMobController::HandleInterstitialImpressionRecorded event received"); }); };
    ev.onClicked = [] { PostSdkEvent([] { Log::info("AdMobController::HandleInterstitialClicked event received"); }); };
    ev.onOpened = [] { PostSdkEvent([] { Log::info("AdMobController::HandleInterstitialOpened event received"); }); };
    // Closing does not drop the ad. It stays stored and marked as shown until the next request or
    // dispose.
    ev.onClosed = [] { PostSdkEvent([] { HandleInterstitialClosed(); }); };
    ev.onFailedToShow = [](rt::ads::AdError e) { PostSdkEvent([e] { HandleInterstitialFailedToShow(e.message); }); };
}

void AdMobController::HandleInterstitialClosed() {
    Log::info("AdMobController::HandleInterstitialClosed event received");
    // Cleared before the listeners run, so one that calls CreateFullscreen() is not turned away
    // because an ad is open.
    isInterstitialOpen = false;
    for (InterstitialAdListener* l : GetInterstitialAdListeners()) {
        Log::info("AdMobController::HandleInterstitialClosed() calling OnInterstitialClosed() on " + l->gameObject().name());
        l->OnInterstitialClosed();
    }
    // Only asks for a load. Raised after the listeners, so they have finished with the close by
    // the time anyone acts on it.
    shouldLoadInterstitialAdSignalReceived = true;
}

void AdMobController::HandleInterstitialFailedToShow(const std::string& error) {
    Log::info("AdMobController::HandleInerstitialFailedToShow event received with error: " + error);
    isInterstitialOpen = false;
    // The dispose clears the request stamp, so a listener that calls CreateFullscreen() is not
    // held back by the ad that failed. Listeners get the same call as for a close, so whatever
    // waits for the ad goes on.
    DisposeInterstitial();
    for (InterstitialAdListener* l : GetInterstitialAdListeners()) {
        Log::info("AdMobController::HandleInterstitialClosed() calling OnInterstitialClosed() on " + l->gameObject().name());
        l->OnInterstitialClosed();
    }
    shouldLoadInterstitialAdSignalReceived = true;
}

bool AdMobController::IsFullscreenLoaded() {
    Log::info(std::string("AdMobController::IsFullscreenLoaded interstitial=") + (interstitial ? interstitial->responseInfo() : "null"));
    try {
        if (!interstitial) return false;
        // Asking has a side effect: an ad that is idle too long or expired is destroyed here, and
        // the answer is false. Callers can then request a fresh one.
        if (interstitial->canShowAd() &&
            (rt::Time::time() - lastInterstitialTimestamp > idleTimeLimitInSeconds || HasInterstitialExpired())) {
            DisposeInterstitial();
            return false;
        }
        return interstitial->canShowAd() && !hasShownTheCurrentlyLoadedInterstitial;
    } catch (...) {
        return false;
    }
}

bool AdMobController::IsFullscreenReady() { return IsFullscreenLoaded(); }

bool AdMobController::ShowFullscreen() {
    Log::info("AdMobController ShowFullscreen hasShownTheCurrentlyLoadedInterstitial=" + flag(hasShownTheCurrentlyLoadedInterstitial));
    try {
        // One loaded ad is offered once. If it was already used, or none is held after a dispose,
        // this call starts a load and reports that nothing was shown.
        if (hasShownTheCurrentlyLoadedInterstitial) {
            CreateFullscreen();
            return false;
        }
        // Set before the attempt, so even a failed one uses up the ad and the next call requests
        // another.
        hasShownTheCurrentlyLoadedInterstitial = true;
        return ShowInterstitial();
    } catch (...) {
        return false;
    }
}

bool AdMobController::ShowInterstitial() {
    if (!isInitialized) return false;
    bool canShow = interstitial && interstitial->canShowAd();
    Log::info(std::string("AdMobController::ShowInterstitial interstitial=") + (interstitial ? interstitial->responseInfo() : "null") +
              " canShowAd=" + flag(canShow));
    if (!canShow) {
        Log::info("Interstitial is not ready yet.");
        return false;
    }
    // Set ahead of show() and taken back if that returns false. After a success it stays set until
    // the queued close or failure event is delivered.
    isInterstitialOpen = true;
    if (interstitial->show()) return true;
    isInterstitialOpen = false;
    return false;
}

// Needs both: once the ad is disposed of it no longer counts as open, even if its close event is
// still in the queue.
bool AdMobController::IsInterstitialOpen() { return interstitial && isInterstitialOpen; }

void AdMobController::HideInterstitial() { DisposeInterstitial(); }

void AdMobController::DisposeInterstitial() {
    if (!isInitialized) return;
    AdvanceGeneration(InterstitialSlot);
    if (interstitial) {
        // The local copy keeps the ad alive through destroy(), while the shared pointer is already
        // empty for any code that destroy() reaches.
        auto ad = interstitial;
        interstitial.reset();
        // The card's own close notice still reaches the listeners.
        ad->events.onPaid = nullptr;
        ad->events.onImpression = nullptr;
        ad->events.onClicked = nullptr;
        ad->destroy();
    }
    // With nothing in hand the ad counts as shown, which sends the next ShowFullscreen() to load
    // one. The zero stamp lets that load past the guard in CreateFullscreen().
    hasShownTheCurrentlyLoadedInterstitial = true;
    lastInterstitialTimestamp = 0;
}

// ---------------------------------------------------------------- rewarded video

void AdMobController::CreateRewardBasedVideo() {
    Log::info("AdMobController::CreateRewardBasedVideo ENABLE_REWARDED_VIDEO_ADS=" + flag(ENABLE_REWARDED_VIDEO_ADS));
    if (ENABLE_REWARDED_VIDEO_ADS) RequestRewardBasedVideo();
}

void AdMobController::RequestRewardBasedVideo() {
    if (!ENABLE_REWARDED_VIDEO_ADS || !InitializeAndCheck()) return;
    std::string id = unitId(ZuAdSettings::AdMobAndroidRewardedId(), kTestRewardedId);
    if (id.empty()) return;
    // An unshown ad that can still be shown is kept, so repeated calls do not throw away a good
    // load.
    if (rewardBasedVideo && rewardBasedVideo->canShowAd() && !isRewardVideoShown) return;
    // The readiness check may itself dispose of a stale ad and so clear the pending mark, which is
    // why the mark is read after it.
    if (IsRewardVideoReady() || loadPending[RewardedSlot]) return;
    try {
        DisposeRewardBasedVideo();
        long gen = generation[RewardedSlot];
        loadPending[RewardedSlot] = true;
        FullScreenAd::load(AdKind::Rewarded, id, createAdRequest(),
                           [gen](std::shared_ptr<FullScreenAd> ad, std::optional<rt::ads::AdError> error) {
                               PostSdkEvent([gen, ad, error] {
                                   HandleRewardBasedVideoLoaded(gen, ad, error ? &error->message : nullptr);
                               });
                           });
        lastRewardVideoRequestTimestamp = rt::Time::time();
        lastRewardVideoLoadTime = rt::WallClock::utcNow();
    } catch (...) {
    }
}

void AdMobController::HandleRewardBasedVideoLoaded(long gen, std::shared_ptr<FullScreenAd> ad, const std::string* error) {
    if (gen != generation[RewardedSlot]) {
        if (ad) ad->destroy();
        return;
    }
    loadPending[RewardedSlot] = false;
    // Undoes the mark set by the dispose before the load. Completion is cleared too, so a reward
    // from the previous ad cannot count for this one.
    isRewardVideoShown = false;
    isRewardVideoCompleted = false;
    if (error || !ad) {
        Log::error("AdMobController::HandleRewardBasedVideoLoaded with error : " + (error ? *error : std::string("no ad")));
        return;
    }
    for (RewardAdListener* l : GetRewardAdListeners()) l->OnRewardAdLoaded();
    rewardBasedVideo = ad;
    RegisterRewardHandlers(ad, true);
}

// Serves both rewarded kinds; video picks which flags are read and written. The captured name
// points to a string literal, so it outlives every queued event.
void AdMobController::RegisterRewardHandlers(const std::shared_ptr<FullScreenAd>& ad, bool video) {
    auto& ev = ad->events;
    const char* what = video ? "RewardBasedVideo" : "RewardInterstitial";
    ev.onPaid = [what](rt::ads::AdValue v) {
        PostSdkEvent([what, v] { Log::info(std::string("AdMobController::Handle") + what + "Paid " + paidText(v) + "."); });
    };
    ev.onImpression = [video, what] {
        PostSdkEvent([video, what] {
            Log::info(std::string("AdMobController::Handle") + what + "Impression");
            if (!video) isRewardInterstitialAdShown = true;
        });
    };
    ev.onOpened = [video, what] {
        PostSdkEvent([video, what] {
            Log::info(std::string("AdMobController::Handle") + what + "Opened");
            (video ? isRewardVideoShown : isRewardInterstitialAdShown) = true;
        });
    };
    ev.onClicked = [what] { PostSdkEvent([what] { Log::info(std::string("AdMobController::Handle") + what + "Clicked"); }); };
    ev.onFailedToShow = [video, what](rt::ads::AdError e) {
        PostSdkEvent([video, what, e] {
            Log::error(std::string("AdMobController::Handle") + what + "FailedToShow " + e.message);
            TellRewardListeners(&RewardAdListener::OnRewardVideoFailedToShow);
            (video ? shouldLoadRewardedBasedVideoAdSignalReceived : shouldLoadRewardInterstitialAdSignalReceived) = true;
        });
    };
    ev.onClosed = [video, what] {
        PostSdkEvent([video, what] {
            Log::info(std::string("AdMobController::Handle") + what + "Closed");
            // Read when the close is delivered, not when it is raised. A reward queued before the
            // close has then already set the flag; without one the listeners hear that the video
            // was incomplete.
            bool completed = video ? isRewardVideoCompleted : isRewardInterstitialAdCompleted;
            TellRewardListeners(completed ? &RewardAdListener::OnRewardVideoCompleted : &RewardAdListener::OnRewardVideoIncomplete);
            // Sent after the result, so a listener knows whether the reward was earned before it
            // handles the close.
            TellRewardListeners(&RewardAdListener::OnRewardVideoClosed);
            (video ? shouldLoadRewardedBasedVideoAdSignalReceived : shouldLoadRewardInterstitialAdSignalReceived) = true;
        });
    };
}

// Calls one member function on each live listener. The list is a copy, so a listener that empties
// the cache does not disturb the loop.
void AdMobController::TellRewardListeners(void (RewardAdListener::*operation)()) {
    for (RewardAdListener* l : GetRewardAdListeners()) (l->*operation)();
}

// Like the interstitial query, this destroys an ad that has expired or sat idle too long, then
// answers false.
bool AdMobController::IsRewardVideoReady() {
    if (!ENABLE_REWARDED_VIDEO_ADS) return false;
    if (rewardBasedVideo && rewardBasedVideo->canShowAd() &&
        (HasRewardVideoExpired() || rt::Time::time() - lastRewardVideoRequestTimestamp > idleTimeLimitInSeconds)) {
        DisposeRewardBasedVideo();
        return false;
    }
    return rewardBasedVideo && !isRewardVideoShown && rewardBasedVideo->canShowAd();
}

void AdMobController::ShowRewardVideo() {
    // With the feature off or the SDK not set up, listeners are told of the failure at once, so
    // none waits for a close. No load is signalled, unlike the case below, where one could help.
    if (!ENABLE_REWARDED_VIDEO_ADS || !isInitialized) {
        TellRewardListeners(&RewardAdListener::OnRewardVideoFailedToShow);
        return;
    }
    if (!IsRewardVideoReady()) {
        TellRewardListeners(&RewardAdListener::OnRewardVideoFailedToShow);
        shouldLoadRewardedBasedVideoAdSignalReceived = true;
        return;
    }
    isRewardVideoShown = true;
    // The reward only sets a flag. Listeners learn the outcome from the close handler, once the ad
    // has left the screen.
    rewardBasedVideo->show([](rt::ads::Reward r) {
        PostSdkEvent([r] {
            isRewardVideoCompleted = true;
            Log::info("AdMobController::HandleUserEarnedReward " + number(r.amount) + " " + r.type);
        });
    });
}

void AdMobController::DisposeRewardBasedVideo() {
    if (!isInitialized) return;
    AdvanceGeneration(RewardedSlot);
    if (rewardBasedVideo) {
        // A throwing destroy() must not stop the reset below, or the old ad would stay in use.
        try {
            rewardBasedVideo->destroy();
        } catch (...) {
        }
    }
    rewardBasedVideo.reset();
    // Counts as shown while nothing is loaded; the next load answer clears it.
    isRewardVideoShown = true;
    lastRewardVideoRequestTimestamp = 0;
}

// ---------------------------------------------------------------- rewarded interstitial

void AdMobController::CreateRewardBasedInterstitial() {
    Log::info("AdMobController::CreateRewardBasedInterstitial ENABLE_REWARDED_INTERSTITIAL_ADS=" +
              flag(ENABLE_REWARDED_INTERSTITIAL_ADS));
    if (ENABLE_REWARDED_INTERSTITIAL_ADS) RequestRewardBasedInterstitial();
}

void AdMobController::RequestRewardBasedInterstitial() {
    if (!ENABLE_REWARDED_INTERSTITIAL_ADS || !InitializeAndCheck()) return;
    std::string id = unitId(ZuAdSettings::AdMobAndroidRewardedInterstitialId(), kTestRewardedInterstitialId);
    if (id.empty()) return;
    // An unshown ad is kept whether or not it can be shown at this moment. Staleness is dealt with
    // in IsRewardInterstitialReady().
    if (rewardInterstitialAd && !isRewardInterstitialAdShown) return;
    if (IsRewardInterstitialReady() || loadPending[RewardedInterstitialSlot]) return;
    try {
        DisposeRewardInterstitial();
        long gen = generation[RewardedInterstitialSlot];
        loadPending[RewardedInterstitialSlot] = true;
        FullScreenAd::load(AdKind::RewardedInterstitial, id, createAdRequest(),
                           [gen](std::shared_ptr<FullScreenAd> ad, std::optional<rt::ads::AdError> error) {
                               PostSdkEvent([gen, ad, error] {
                                   HandleRewardInterstitialLoaded(gen, ad, error ? &error->message : nullptr);
                               });
                           });
        lastRewardInterstitialRequestTimestamp = rt::Time::time();
    } catch (...) {
    }
}

void AdMobController::HandleRewardInterstitialLoaded(long gen, std::shared_ptr<FullScreenAd> ad, const std::string* error) {
    if (gen != generation[RewardedInterstitialSlot]) {
        if (ad) ad->destroy();
        return;
    }
    loadPending[RewardedInterstitialSlot] = false;
    if (error || !ad) {
        Log::error("AdMobController::HandleRewardInterstitialLoaded with error : " + (error ? *error : std::string("no ad")));
        return;
    }
    rewardInterstitialAd = ad;
    // The flags change only on success. After a failed load the pointer is empty, so readiness is
    // false whatever they say.
    isRewardInterstitialAdShown = false;
    isRewardInterstitialAdCompleted = false;
    RegisterRewardHandlers(ad, false);
}

bool AdMobController::IsRewardInterstitialReady() {
    if (!ENABLE_REWARDED_INTERSTITIAL_ADS) return false;
    if (rewardInterstitialAd && (HasRewardInterstitialExpired() ||
                                 rt::Time::time() - lastRewardInterstitialRequestTimestamp > idleTimeLimitInSeconds)) {
        DisposeRewardInterstitial();
        return false;
    }
    return rewardInterstitialAd && !isRewardInterstitialAdShown && rewardInterstitialAd->canShowAd();
}

void AdMobController::ShowRewardInterstitialAd() {
    // The readiness check comes last because it may dispose of the ad, and that needs an
    // initialised controller.
    if (!ENABLE_REWARDED_INTERSTITIAL_ADS || !isInitialized || !IsRewardInterstitialReady()) return;
    isRewardInterstitialAdShown = true;
    rewardInterstitialAd->show([](rt::ads::Reward r) {
        PostSdkEvent([r] {
            isRewardInterstitialAdCompleted = true;
            Log::info("AdMobController::HandleRewardInterstitialEarnedReward " + number(r.amount) + " " + r.type);
        });
    });
}

void AdMobController::DisposeRewardInterstitial() {
    if (!isInitialized) return;
    AdvanceGeneration(RewardedInterstitialSlot);
    if (rewardInterstitialAd) {
        try {
            rewardInterstitialAd->destroy();
        } catch (...) {
        }
    }
    rewardInterstitialAd.reset();
    isRewardInterstitialAdShown = true;
    lastRewardInterstitialRequestTimestamp = 0;
    // This is where the load time is stamped for this kind: a request disposes first and loads
    // directly afterwards, so the moment serves for both.
    lastRewardInterstitialLoadTime = rt::WallClock::utcNow();
}

// ---------------------------------------------------------------- all kinds

void AdMobController::DisposeAppOpen() {
    // The flag is tested first because Instance() would create the manager just to dispose of
    // nothing.
    if (ENABLE_APP_OPEN_ADS) AdMobAppOpenAdManager::Instance().DisposeAd();
}

void AdMobController::DisposeAllAds() {
    DisposeBannerAd();
    DisposeRewardBasedVideo();
    DisposeRewardInterstitial();
    DisposeInterstitial();
    DisposeAppOpen();
}

// ---------------------------------------------------------------- listeners

std::vector<RewardAdListener*> AdMobController::GetRewardAdListeners() {
    // Searches the active scene once and remembers the result, even an empty one. A listener added
    // later is not found until a scene unload clears the cache. Without an engine nothing is
    // marked as cached, so a later call searches again.
    if (!rewardListenersCached_ && rt::Engine::exists()) {
        for (auto* l : rt::SceneManager::current().activeScene().findObjectsOfType<RewardAdListener>()) rewardAdListeners_.emplace_back(l);
        rewardListenersCached_ = true;
    }
    std::vector<RewardAdListener*> out;
    for (auto& r : rewardAdListeners_) {
        // An object destroyed since the search leaves an empty reference, which is skipped.
        if (RewardAdListener* l = r.get()) out.push_back(l);
    }
    return out;
}

void AdMobController::ReleaseRewardAdListeners() {
    rewardAdListeners_.clear();
    rewardListenersCached_ = false;
}

std::vector<InterstitialAdListener*> AdMobController::GetInterstitialAdListeners() {
    if (!interstitialListenersCached_ && rt::Engine::exists()) {
        for (auto* l : rt::SceneManager::current().activeScene().findObjectsOfType<InterstitialAdListener>()) {
            interstitialAdListeners_.emplace_back(l);
        }
        interstitialListenersCached_ = true;
    }
    std::vector<InterstitialAdListener*> out;
    for (auto& r : interstitialAdListeners_) {
        if (InterstitialAdListener* l = r.get()) out.push_back(l);
    }
    return out;
}

void AdMobController::ReleaseInterstitialAdListeners() {
    interstitialAdListeners_.clear();
    interstitialListenersCached_ = false;
}

// ---------------------------------------------------------------- wait overlay

InterstitialWaitCanvas* AdMobController::GetPleaseWaitCanvas() {
    InterstitialWaitCanvas* canvas = nullptr;
    if (AdMobController* self = instance.get()) canvas = self->gameObject().getComponentInChildren<InterstitialWaitCanvas>(true);
    if (!canvas) canvas = InterstitialWaitCanvas::instance.get();
    pleaseWaitCanvas = rt::Ref<InterstitialWaitCanvas>(canvas);
    if (canvas) canvas->Hide();
    return canvas;
}

void AdMobController::SetWaitMessage(const std::string& message, const std::string& waitMessage) {
    if (InterstitialWaitCanvas* c = GetPleaseWaitCanvas()) {
        c->SetMessage(message);
        c->SetWaitMessage(waitMessage);
    }
}

bool AdMobController::HasWaitOverlay() { return GetPleaseWaitCanvas() != nullptr; }

bool AdMobController::ShowWaitOverlay() {
    Log::info("AdMobController::ShowWaitOverlay()");
    InterstitialWaitCanvas* c = GetPleaseWaitCanvas();
    if (!c) {
        Log::info("AdMobController::ShowWaitOverlay() no wait overlay");
        return false;
    }
    // Has to follow the lookup, which has just hidden the canvas.
    c->Show();
    return true;
}

bool AdMobController::HideWaitOverlay() {
    // The lookup does the hiding. The answer is true even when there is no canvas, as nothing is
    // then on screen.
    GetPleaseWaitCanvas();
    return true;
}

// ---------------------------------------------------------------- volumes

void AdMobController::SetSoundVolume(float volume) {
    soundVolume = volume;
    // Tells a reported volume of 0 from no report at all. Without it the initial 0 would mute the
    // ads before the audio managers have spoken.
    soundReported_ = true;
    try {
        ApplyVolume();
    } catch (const std::exception& e) {
        Log::info(std::string("AdMobController SetSoundVolume exception ") + e.what());
    }
}

void AdMobController::SetMusicVolume(float volume) {
    musicVolume = volume;
    musicReported_ = true;
    try {
        ApplyVolume();
    } catch (const std::exception& e) {
        Log::info(std::string("AdMobController SetVolume exception ") + e.what());
    }
}

// The smaller of the volumes the audio managers reported; raising one raises the SDK's too.
void AdMobController::ApplyVolume() {
    if (!isInitialized || (!soundReported_ && !musicReported_)) return;
    // With sound at 0.8 and music at 0.3 the SDK gets 0.3. If only sound has reported, it gets 0.8
    // and the unset music volume is ignored.
    float v = soundReported_ && musicReported_ ? std::min(soundVolume, musicVolume) : soundReported_ ? soundVolume : musicVolume;
    rt::ads::MobileAds::setAppVolume(v);
}

// ---------------------------------------------------------------- reset

void AdMobController::ResetForTests() {
    {
        // Queued events are dropped before the state is cleared, so none from before the reset can
        // run against the new state.
        std::lock_guard lock(gEventLock);
        gEvents.clear();
    }
    isInitialized = false;
    npa = "1";
    bannerView.reset();
    isBannerLoaded = isBannerSetToVisibleByApp = shouldHandleBannerAdReceived = false;
    USE_ADAPTIVE_BANNER = true;
    lastBannerTimestamp = lastBannerLoadTime = 0;
    interstitial.reset();
    isInterstitialOpen = false;
    // True stands for no unshown ad, the same state a dispose leaves behind.
    hasShownTheCurrentlyLoadedInterstitial = true;
    numOfTimesFullscreenIsLoaded = 0;
    lastInterstitialTimestamp = lastInterstitialLoadTime = 0;
    rewardBasedVideo.reset();
    isRewardVideoShown = isRewardVideoCompleted = false;
    lastRewardVideoRequestTimestamp = lastRewardVideoLoadTime = 0;
    rewardInterstitialAd.reset();
    isRewardInterstitialAdShown = isRewardInterstitialAdCompleted = false;
    lastRewardInterstitialRequestTimestamp = lastRewardInterstitialLoadTime = 0;
    idleTimeLimitInSeconds = 7200;
    expirationDurationInHours = 2;
    ENABLE_REWARDED_VIDEO_ADS = ENABLE_REWARDED_INTERSTITIAL_ADS = ENABLE_APP_OPEN_ADS = false;
    shouldLoadInterstitialAdSignalReceived = shouldLoadRewardedBasedVideoAdSignalReceived =
        shouldLoadRewardInterstitialAdSignalReceived = false;
    pleaseWaitCanvas.reset();
    soundVolume = musicVolume = 0;
    soundReported_ = musicReported_ = false;
    TEST_MODE = TEST_MODE_USE_TEST_AD_IDS = ADD_TEST_DEVICES_IN_NON_TEST_MODE = false;
    loadPending = {};
    generation = {};
    // The references are dropped along with the cached marks, so the next run searches its own
    // scene.
    ReleaseRewardAdListeners();
    ReleaseInterstitialAdListeners();
    instance.reset();
    rt::ads::MobileAds::reset();
}

}  // namespace game

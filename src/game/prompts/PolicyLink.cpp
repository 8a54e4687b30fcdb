/*
 * Builds the policy page addresses and shows them in the web view, and sends the rating link to
 * the system instead. Requests come from named buttons, from the "OnGDPRLearnMoreClicked" message
 * and from the prompt hooks, and the page requests all end in OpenURL. OpenURL marks the
 * in-application browser as open, then hands the view callbacks for load errors, closing and the
 * back key. These must cope with the link being gone, since the view can outlast its scene.
 */
#include "game/prompts/PolicyLink.h"

#include "game/prompts/ExternalLink.h"
#include "game/prompts/NoInternetErrorCanvasController.h"
#include "game/shell/OperatorSettings.h"
#include "game/shell/PromptHooks.h"
#include "game/shell/ScreenController.h"
#include "game/ui/GenericButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/core/Tracked.h"
#include "runtime/platform/WebView.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

// The application id is appended straight after the path, so the path must end with its query key,
// as in "?app=". With a randomizer of 4211 the result ends in the id followed by "&r=4211".
std::string pageUrl(const char* path) {
    return OperatorSettings::serverUrl() + path + OperatorSettings::applicationId() + "&r=" +
           std::to_string(PolicyLink::cacheRandomizer);
}

ScreenController* sceneController() {
    rt::GameObject* o = rt::SceneManager::current().activeScene().find("ScreenController");
    return o ? o->getComponent<ScreenController>() : nullptr;
}

// The hooks are process-wide and capture nothing; they find the link through this reference, which
// the latest awake overwrites. When no link lives they do nothing.
rt::Ref<PolicyLink> live;

// Registered during static initialization. A process reset puts the randomizer back to 0, which
// start reads as not yet chosen, so the next link draws a new number.
bool registered = rt::ProcessReset::add([] {
    PolicyLink::cacheRandomizer = 0;
    PolicyLink::urlToLoad.clear();
});

}  // namespace

std::string PolicyLink::PrivacyPolicyUrl() { return pageUrl("/links/policy.html?app="); }

std::string PolicyLink::AdvertisingPolicyUrl() { return pageUrl("/links/ads.html?app="); }

rt::WebViewSettings PolicyLink::WebViewLook() {
    rt::WebViewSettings look;
    look.title = "";
    // The parse results are dereferenced unchecked, so each literal here must be a colour that
    // parseColor accepts.
    look.barColor = *rt::WebViewSettings::parseColor("#78D1E0");
    look.textColor = *rt::WebViewSettings::parseColor("#000");
    look.backButtonText = "< Back to App";
    look.backgroundColor = *rt::WebViewSettings::parseColor("#fff");
    return look;
}

bool PolicyLink::ClosedThisFrame() { return closedFrame_ == rt::Time::frameCount(); }

// The scene controller's policy and rate buttons reach the scene's link through the hooks.
void PolicyLink::awake() {
    live = this;
    PromptHooks::openPrivacyPolicy = [] {
        if (PolicyLink* link = live.get()) link->OpenLink();
    };
    PromptHooks::openRateLink = [] {
        if (PolicyLink* link = live.get()) link->OpenRateLink();
    };
    on("OnGDPRLearnMoreClicked", [this] { OnGDPRLearnMoreClicked(); });
}

void PolicyLink::start() {
    // A link in a later scene finds the number already set and keeps it, so page addresses stay
    // the same across scenes.
    if (cacheRandomizer == 0) cacheRandomizer = rt::Random::range(100, 19999);
}

void PolicyLink::HandleButtonClick(GenericButton& button) {
    // Clicks are dropped while the consent dialog is up, so no page opens over it.
    if (PromptHooks::IsConsentDialogVisible()) return;
    const std::string& name = button.gameObject().name();
    // Matched by part of the object's name, so renaming a button can cut it off. The two tests are
    // independent: a name holding both words would open both links.
    if (name.find("Privacy") != std::string::npos) NonStaticOpenPrivacyPolicyLink();
    if (name.find("Rate") != std::string::npos) NonStaticOpenRateLink();
}

void PolicyLink::OpenLink() { NonStaticOpenPrivacyPolicyLink(); }

void PolicyLink::NonStaticOpenPrivacyPolicyLink() { OpenURL(PrivacyPolicyUrl()); }

void PolicyLink::OpenGDPRLink() { NonStaticOpenGDPRLink(); }

void PolicyLink::NonStaticOpenGDPRLink() { OpenURL(AdvertisingPolicyUrl()); }

void PolicyLink::OnGDPRLearnMoreClicked() { NonStaticOpenGDPRLink(); }

void PolicyLink::OpenRateLink() { NonStaticOpenRateLink(); }

void PolicyLink::NonStaticOpenRateLink() {
    // Stored before the store page is requested, so the player counts as having rated whether or
    // not a rating follows.
    rt::PreferenceStore::instance().setString(kRatedKey, "yes");
    ExternalLink::open(OperatorSettings::storePage());
}

void PolicyLink::LaunchGDPRPromptDialog() { PromptHooks::OpenConsentDialog(true); }

void PolicyLink::OpenURL(const std::string& urlToOpen) {
    if (cacheRandomizer == 0) cacheRandomizer = rt::Random::range(100, 19999);
    ScreenController::SetInAppBrowserIsOpen(true);
    urlToLoad = urlToOpen;
    rt::Log::info("PolicyLink::OpenURL " + urlToOpen);
    // The view outlives this scene; its reports reach this link only while it lives.
    rt::Ref<PolicyLink> self(this);
    rt::WebViewCallbacks callbacks;
    callbacks.onLoadError = [self](const std::string& url, const std::string& error) {
        if (PolicyLink* link = self.get()) link->onBrowserFinishedLoadingWithError(url, error);
        else rt::WebView::close();
    };
    // Captures no link, so closing is recorded even after this one is gone. The controller is
    // looked up at closing time because the scene may have changed since the page opened; without
    // one, the open flag is cleared directly.
    callbacks.onClosed = [] {
        closedFrame_ = rt::Time::frameCount();
        if (ScreenController* controller = sceneController()) controller->onBrowserClosed();
        else ScreenController::SetInAppBrowserIsOpen(false);
    };
    callbacks.onBackKey = [self] {
        if (PolicyLink* link = self.get()) link->onAndroidBackButtonPressed();
        else rt::WebView::close();
    };
    rt::WebView::open(urlToOpen, WebViewLook(), std::move(callbacks));
}

void PolicyLink::CloseBrowser() {
    ScreenController::SetInAppBrowserIsOpen(false);
    rt::WebView::close();
}

// The stand-in keeps no cache, so there is none to clear before closing.
void PolicyLink::onBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) {
    rt::Log::warning("PolicyLink: " + url + " could not be loaded: " + error);
    // The view is closed before the notice is made, so the notice is not left behind the page.
    rt::WebView::close();
    NoInternetErrorCanvasController::CreateInstance();
}

void PolicyLink::onAndroidBackButtonPressed() { rt::WebView::close(); }

}  // namespace game

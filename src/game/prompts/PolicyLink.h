#pragma once
// Opens the maker's privacy and advertising policy pages in the in-application web view, and
// the application's store page with the system's handler. Buttons report to it; it also offers
// plain operations for interface bindings. A page that fails to load closes the view and shows
// the no-connection notice.
#include <string>

#include "game/ui/IButtonHandler.h"

namespace rt {
struct WebViewSettings;
}

namespace game {

class PolicyLink : public IButtonHandler {
public:
    static constexpr const char* kRatedKey = "rate_dialog_player_has_rated";

    static inline std::string urlToLoad;
    // Chosen once per process, 100 to 19999, so that caches do not serve old pages.
    static inline int cacheRandomizer = 0;

    static std::string PrivacyPolicyUrl();
    static std::string AdvertisingPolicyUrl();
    static rt::WebViewSettings WebViewLook();
    // The web view closed during this frame: its back key is spent.
    static bool ClosedThisFrame();

    void awake() override;
    void start() override;
    void HandleButtonClick(GenericButton& button) override;

    void OpenLink();
    void NonStaticOpenPrivacyPolicyLink();
    void OpenGDPRLink();
    void NonStaticOpenGDPRLink();
    void OnGDPRLearnMoreClicked();
    void OpenRateLink();
    void NonStaticOpenRateLink();
    void LaunchGDPRPromptDialog();
    void OpenURL(const std::string& urlToOpen);
    void CloseBrowser();
    void onBrowserFinishedLoadingWithError(const std::string& url, const std::string& error);
    void onAndroidBackButtonPressed();

private:
    static inline long closedFrame_ = -1;
};

}  // namespace game

#pragma once
// The loading scene between the menus and the board: a progress bar while the next scene loads
// in the background, maybe an interstitial on the way, and the next scene let in only when the
// interstitial is gone and the bar has been seen full (or after 60 s, whatever happens).
// A scene name that is not registered falls back to "TitleScene".
#include <memory>
#include <string>

#include "game/shell/ScreenController.h"
#include "runtime/core/Routine.h"

namespace rt {
class GameObject;
class SceneLoad;
class Slider;
}

namespace game {

class LoadingScreenController : public ScreenController {
public:
    rt::Routine LoadNextScene();
    void UpdateProgressBar();
    bool HasShownFullProgressBarOrTheresNoProgressBar() const;
    void OnInterstitialClosedSignalFromListener();

    int counter = 10;
    static inline std::string nextSceneName;
    std::string firstSceneName = "aTitleScene";
    rt::GameObject* icon = nullptr;
    rt::Slider* progressBar = nullptr;
    static inline bool isFirstTime = true;
    std::shared_ptr<rt::SceneLoad> async;
    static inline bool shouldShowInterstitial = false;
    bool shouldShowInterstitialInThisInstance = false;
    bool hasShownInterstitial = false;
    bool isWaitingToShowInterstitial = false;
    bool shouldAdjustLoadingProgressWhenShowingInterstitial = false;
    float beforeInterstitialWaitTimeInSeconds = 2;
    float minimumSecondsBeforeActivatingNextScene = 1;
    double startTimeSeconds = 0;  // real clock
    bool hasReturnedFromPause = false;
    bool shouldShowBannerAd = false;
    double interstitialDisplayTimeInSeconds = -1;  // real clock; -1: never
    bool hasShownFullProgressBar = false;
    int fullProgressBarCountdown = 10;

    // Where a name that is not registered leads: "TitleScene", or while a build has none, the
    // first registered of "options" and "GameScene".
    static std::string menuScene();
    static void ResetForTests();

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

private:
    // Lets the next scene in, unless an interstitial is still open and the rule is not the one
    // that bounds the wait.
    void allowActivation(const std::string& why, bool evenBehindAnInterstitial = false);
};

}  // namespace game

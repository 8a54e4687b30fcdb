/*
 * Keeps one no-connection notice alive at a time and fits its canvas to the safe area.
 * CreateInstance returns the live notice or makes one in the active scene, and SelfDestruct takes
 * it down; both work through the shared instance reference. While the notice lives, update watches
 * the safe area and runs adjustLayout for a few frames after a change.
 */
#include "game/prompts/NoInternetErrorCanvasController.h"

#include <cmath>

#include "game/prompts/PromptResources.h"
#include "game/shell/ScreenController.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Rect.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Canvas.h"

namespace game {

namespace {
ScreenController* sceneControllerOf(const rt::Scene& scene) {
    rt::GameObject* o = scene.find("ScreenController");
    return o ? o->getComponent<ScreenController>() : nullptr;
}
}  // namespace

NoInternetErrorCanvasController* NoInternetErrorCanvasController::CreateInstance() {
    if (NoInternetErrorCanvasController* live = instance.get()) return live;
    rt::Scene& scene = rt::SceneManager::current().activeScene();
    auto* notice = scene.instantiate(PromptResources::noInternetNotice()).getComponent<NoInternetErrorCanvasController>();
    if (!notice) return nullptr;
    instance = notice;
    // Zero sizes differ from a real safe area, so the first update records the size and starts a
    // full countdown.
    notice->lastScreenWidth = 0;
    notice->lastScreenHeight = 0;
    if (ScreenController* controller = sceneControllerOf(scene)) controller->HideBannerAd();
    return notice;
}

void NoInternetErrorCanvasController::StaticInitiateSelfDestruct() {
    if (NoInternetErrorCanvasController* live = instance.get()) live->SelfDestruct();
}

void NoInternetErrorCanvasController::SelfDestruct() {
    // Cleared before the destroy call, so a CreateInstance that comes before onDestroy has run
    // makes a new notice instead of returning this one.
    if (instance == this) instance.reset();
    gameObject().destroy();
}

void NoInternetErrorCanvasController::awake() {
    if (!canvasScaler) canvasScaler = gameObject().getComponent<rt::Canvas>();
}

void NoInternetErrorCanvasController::onDestroy() {
    if (instance == this) instance.reset();
}

// A pass on the first three frames and on the three after each change of the safe area's size.
void NoInternetErrorCanvasController::update() {
    const rt::Rect safe = rt::Screen::safeArea();
    const int width = static_cast<int>(std::lround(safe.width));
    const int height = static_cast<int>(std::lround(safe.height));
    if (width != lastScreenWidth || height != lastScreenHeight) {
        lastScreenWidth = width;
        lastScreenHeight = height;
        adjustCountdown = 3;
    }
    // A further change during the countdown sets it back to 3, so the passes run on from the
    // latest size.
    if (adjustCountdown <= 0) return;
    --adjustCountdown;
    adjustLayout();
}

void NoInternetErrorCanvasController::adjustLayout() {
    if (!canvasScaler || lastScreenHeight <= 0) return;
    canvasScaler->referenceWidth = referenceWidth;
    canvasScaler->referenceHeight = referenceHeight;
    currentAspectRatio = static_cast<float>(lastScreenWidth) / static_cast<float>(lastScreenHeight);
    const float r = currentAspectRatio;
    float match = squareishMatch;
    // Tested from widest to tallest, so the first match wins. With the default limits, 1920 x 1080
    // gives 1.78 and takes wideMatch, 0.839; 1080 x 1920 gives 0.5625, below 0.753 but above
    // 0.344, and takes tallMatch, 0.234.
    if (r > veryWideAspect) {
        currentAspectRatioStr = "VeryWideScaling";
        match = veryWideMatch;
    } else if (r > wideAspect) {
        currentAspectRatioStr = "WideScaling";
        match = wideMatch;
    } else if (r >= tallAspect) {
        currentAspectRatioStr = "SquareishScaling";
    } else if (r >= veryTallAspect) {
        currentAspectRatioStr = "TallScaling";
        match = tallMatch;
    } else {
        currentAspectRatioStr = r < veryVeryTallAspect ? "VeryVeryTallScaling" : "VeryTallScaling";
        match = veryTallMatch;
    }
    canvasScaler->matchWidthOrHeight = match;
}

}  // namespace game

/*
 * Runs the menu scene as a set of screens looked up by id, one sliding out while another slides
 * in. At start the loading screen covers the scene until finishStartUp brings up the title; from
 * then on the button handlers and the back key ask Transition for each slide. The transitioning
 * flag is the shared lock: Transition refuses while it is set, and movesRunning_ counts the tweens
 * that must end before it clears. Continuing from the options screen leaves the scene, handing the
 * next scene's name to the loading scene through static fields.
 */
#include "game/menus/ScreenUIManager.h"

#include "game/menus/BackKeyRouter.h"
#include "game/menus/UIEvents.h"
#include "game/prompts/ExternalLink.h"
#include "game/shell/GenericGameSettings.h"
#include "game/shell/LoadingScreenController.h"
#include "game/shell/OperatorSettings.h"
#include "game/shell/PromptHooks.h"
#include "game/shell/ScreenController.h"
#include "game/ui/Util.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Ease.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Tween.h"

namespace game {

namespace {

// The play count is static and outlives scene loads, so it needs a reset of its own. The variable
// exists so that its initializer does the registering.
bool registered = rt::ProcessReset::add([] { ScreenUIManager::numOfPlayOnThisSession = 0; });

void setActive(rt::GameObject* o, bool active) {
    if (o) o->setActive(active);
}

float widthOf(const rt::RectTransform& rect) { return rect.placement().layout.width; }

// The camera size is half the view height: size 5 on a 1920 x 1080 screen gives 2 * 5 * 1920 /
// 1080, about 17.8 world units. Without a main camera the width is 0, so world objects have no
// distance to slide.
float visibleWorldWidth() {
    rt::Camera* camera = rt::Camera::main();
    if (!camera || rt::Screen::height() <= 0) return 0;
    return 2 * camera->orthographicSize * static_cast<float>(rt::Screen::width()) / static_cast<float>(rt::Screen::height());
}

UIEvents* hub() { return UIEvents::instance.get(); }

}  // namespace

// --- Start-up

void ScreenUIManager::awake() {
    setActive(overlayCanvas, true);
    if (beforeOptionsScreenId.empty()) beforeOptionsScreenId = TitleScreenId;
    // Registered in awake so that the name is already known when start invokes it.
    on("finishStartUp", [this] { finishStartUp(); });
}

void ScreenUIManager::start() {
    setActive(statDialog, false);
    for (const char* id : {HelpScreenId, CategoryListScreenId, BoardScreenId, TitleScreenId, OptionsScreenId,
                           LevelListScreenId, NextLevelScreenId, TutorialPopupScreenId, LoadingScreenId}) {
        // An id the scene does not define gives null here, which SetScreenVisibility ignores.
        SetScreenVisibility(GetScreen(id), false);
    }
    SetScreenVisibility(GetScreen(LoadingScreenId), true);
    invoke("finishStartUp", 0);
}

void ScreenUIManager::finishStartUp() {
    SetScreenVisibility(GetScreen(LoadingScreenId), false);
    SetScreenVisibility(GetScreen(TitleScreenId), true);
    transitioning = false;
}

// --- Back key

void ScreenUIManager::update() {
    if (rt::Input::keyDown(rt::Key::Back)) handleBackKey();
}

// The modals first; then the statistics popup, which stands in for the title screen; then the screens.
void ScreenUIManager::handleBackKey() {
    if (BackKeyRouter::toTopmostModal()) return;
    if (statDialog && statDialog->activeSelf()) {
        HideStatDialog();
    } else if (IsScreenActive(TitleScreenId)) {
        if (UIEvents* h = hub()) h->ShowExitConfirmDialog();
    } else if (IsScreenActive(OptionsScreenId)) {
        OnOptionsBackButtonClicked();
    } else if (IsScreenActive(HelpScreenId)) {
        OnHelpBackButtonClicked();
    }
}

// --- Buttons

void ScreenUIManager::OnPlayButtonClicked() { GotoOptionsScreenBeforePlaying(); }

void ScreenUIManager::GotoOptionsScreenBeforePlaying() { showOptionsScreen(true); }

void ScreenUIManager::OnOptionsButtonClicked() { showOptionsScreen(false); }

// Before playing the screen offers Continue; as settings it offers Back.
void ScreenUIManager::showOptionsScreen(bool beforePlaying) {
    // Both checks are needed: the title is already active while it slides back in, and by the time
    // Transition refused, the two buttons would have been switched on a screen still in view.
    if (!IsScreenActive(TitleScreenId) || transitioning) return;
    setActive(optionsDialogContinueButton, beforePlaying);
    setActive(optionsDialogBackButton, !beforePlaying);
    Transition(TitleScreenId, OptionsScreenId, false);
    beforeOptionsScreenId = TitleScreenId;
}

void ScreenUIManager::OnOptionsBackButtonClicked() {
    if (UIEvents* h = hub()) h->HideAcknowlegmentDialog();
    // Sliding from the left mirrors the way in: the options screen leaves to the right.
    Transition(OptionsScreenId, beforeOptionsScreenId, true);
}

// The first game of a run shows no interstitial unless the remote settings ask for one.
void ScreenUIManager::OnContinueButtonClickedOnOptionsScreen() {
    if (!IsScreenActive(OptionsScreenId) || transitioning) return;
    ++numOfPlayOnThisSession;
    if (GenericGameSettings::showInterstitialWhenStartingRound || numOfPlayOnThisSession > 1) {
        LoadingScreenController::shouldShowInterstitial = true;
    }
    LoadingScreenController::nextSceneName = "GameScene";
    // The screen stays up until the load replaces the scene; a second tap must not start twice.
    transitioning = true;
    rt::SceneManager::current().load("LoadingScene");
}

void ScreenUIManager::OnHelpButtonClicked() {
    if (!IsScreenActive(TitleScreenId)) return;
    Transition(TitleScreenId, HelpScreenId, true);
}

void ScreenUIManager::OnHelpBackButtonClicked() {
    if (UIEvents* h = hub()) h->HideAcknowlegmentDialog();
    Transition(HelpScreenId, TitleScreenId, true);
}

void ScreenUIManager::ShowStatDialog() {
    if (transitioning) return;
    // With the title inactive, the handlers that first check for it, such as options and help, do
    // nothing while the statistics are up.
    SetScreenVisibility(GetScreen(TitleScreenId), false);
    setActive(statDialog, true);
}

void ScreenUIManager::HideStatDialog() {
    SetScreenVisibility(GetScreen(TitleScreenId), true);
    setActive(statDialog, false);
}

void ScreenUIManager::OnWebButtonClicked() {
    ExternalLink::open(Util::IsKindle() ? OperatorSettings::website() : ExternalLink::developerPage());
}

void ScreenUIManager::OnGDPRButtonClicked() {
    // The controller is found by its object name; without it the consent dialog still opens.
    if (rt::GameObject* o = scene().find("ScreenController")) {
        if (auto* controller = o->getComponent<ScreenController>()) controller->HideBannerAd();
    }
    PromptHooks::OpenConsentDialog(true);
}

// --- Screens

ScreenUIManager::Screen* ScreenUIManager::GetScreen(const std::string& screenId) {
    for (Screen& s : screens) {
        if (s.id == screenId) return &s;
    }
    return nullptr;
}

bool ScreenUIManager::IsScreenActive(const std::string& screenId) {
    Screen* s = GetScreen(screenId);
    // During a slide both screens count as active, since the outgoing one is switched off only at
    // the end.
    return s && s->screenRect && s->screenRect->gameObject().activeSelf();
}

void ScreenUIManager::SetScreenVisibility(Screen* screen, bool visible) {
    // A screen without a rect is skipped whole, its world objects included.
    if (!screen || !screen->screenRect) return;
    screen->screenRect->gameObject().setActive(visible);
    for (rt::GameObject* o : screen->worldObjects) setActive(o, visible);
}

// Both ids are looked up before the flag is set, so a refused transition blocks nothing; the
// flag clears when the last move ends, or at once when nothing moves.
bool ScreenUIManager::Transition(const std::string& fromScreenId, const std::string& toScreenId, bool fromLeft) {
    if (transitioning) return false;
    Screen* from = GetScreen(fromScreenId);
    Screen* to = GetScreen(toScreenId);
    if (!from || !to) {
        rt::Log::error("One of the screen ids doesnt exist");
        return false;
    }
    transitioning = true;
    movesRunning_ = 0;
    // Sign of the side the new screen comes from. With a width of 800 and fromLeft false, it
    // starts at x = 800 and moves to 0 while the old one moves to -800; fromLeft true swaps the
    // signs.
    const float s = fromLeft ? -1.0f : 1.0f;
    // Despite its name the field is a duration in milliseconds: 500 gives 0.5 seconds, and a
    // larger value means a slower slide.
    const double seconds = screenTransitionSpeed / 1000.0;
    // Ignoring the time scale lets the slides finish while the game is paused; otherwise the lock
    // would stay set.
    auto slide = [](rt::Tween& tween) { tween.setEase(rt::Ease::OutCubic).setIgnoreTimeScale(true); };

    if (rt::RectTransform* rect = to->screenRect) {
        rect->anchoredPosition.x = s * widthOf(*rect);
        rect->gameObject().setActive(true);
        ++movesRunning_;
        slide(rt::Tweens::moveAnchored(*rect, {0, rect->anchoredPosition.y}, seconds).setOnComplete([this] { moveEnded(); }));
    }
    if (rt::RectTransform* rect = from->screenRect) {
        rt::GameObject* o = &rect->gameObject();
        ++movesRunning_;
        slide(rt::Tweens::moveAnchored(*rect, {-s * widthOf(*rect), rect->anchoredPosition.y}, seconds)
                  .setOnComplete([this, o] { OnTweenOutFinished(o); }));
    }
    // World objects are placed in world units, not canvas units, so they travel by the visible
    // width of the camera. Their y and z are kept, but x ends at 0 whatever the scene gave them.
    const float w = visibleWorldWidth();
    for (rt::GameObject* o : to->worldObjects) {
        if (!o) continue;
        rt::Vec3 p = o->transform().position();
        o->transform().setPosition({s * w, p.y, p.z});
        o->setActive(true);
        ++movesRunning_;
        slide(rt::Tweens::move(*o, {0, p.y, p.z}, seconds).setOnComplete([this] { moveEnded(); }));
    }
    for (rt::GameObject* o : from->worldObjects) {
        if (!o) continue;
        rt::Vec3 p = o->transform().position();
        ++movesRunning_;
        slide(rt::Tweens::move(*o, {-s * w, p.y, p.z}, seconds).setOnComplete([this, o] { OnTweenOutFinished(o); }));
    }
    if (movesRunning_ == 0) transitioning = false;
    return true;
}

// Hides the object before counting the move, so when the lock opens the last outgoing screen
// already reads as inactive.
void ScreenUIManager::OnTweenOutFinished(rt::GameObject* obj) {
    setActive(obj, false);
    moveEnded();
}

void ScreenUIManager::moveEnded() {
    // Two rects and one world object on each side make four moves; the first three endings only
    // count down and the fourth clears the flag.
    if (--movesRunning_ <= 0) {
        movesRunning_ = 0;
        transitioning = false;
    }
}

}  // namespace game

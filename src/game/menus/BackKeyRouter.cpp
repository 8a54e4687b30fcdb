#include "game/menus/BackKeyRouter.h"

#include "game/menus/UIEvents.h"
#include "game/prompts/NoInternetErrorCanvasController.h"
#include "game/prompts/PolicyLink.h"
#include "game/prompts/RateDialogController.h"
#include "game/shell/PromptHooks.h"
#include "game/ui/GenericDialogController.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/platform/WebView.h"

namespace game {

namespace {

RateDialogController* openRatePrompt(const rt::Scene& scene) {
    for (RateDialogController* prompt : scene.findObjectsOfType<RateDialogController>()) {
        if (prompt->IsWaitingForAnswer()) return prompt;
    }
    return nullptr;
}

}  // namespace

// The web view takes the key itself; whether its frame came before ours or not, the press is spent.
bool BackKeyRouter::toTopmostModal() {
    if (rt::WebView::isOpen() || PolicyLink::ClosedThisFrame()) return true;
    // The consent question must be answered; the key does not dismiss it.
    if (PromptHooks::IsConsentDialogVisible()) return true;
    const rt::Scene& scene = rt::SceneManager::current().activeScene();
    if (RateDialogController* prompt = openRatePrompt(scene)) {
        prompt->OnRateLaterButton();
        return true;
    }
    if (NoInternetErrorCanvasController::instance) {
        NoInternetErrorCanvasController::StaticInitiateSelfDestruct();
        return true;
    }
    if (UIEvents* hub = UIEvents::instance.get(); hub && hub->CloseTopmostDialog()) return true;
    if (GenericDialogController::isDialogVisible) {
        if (GenericDialogController* dialog = GenericDialogController::currentlyVisibleDialog.get()) {
            dialog->Show(false, false);
            return true;
        }
    }
    return false;
}

}  // namespace game

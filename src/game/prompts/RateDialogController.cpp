/*
 * Makes the rate prompt from its resource, shows it, and closes it on the first answer.
 * CreateInstance sets a flag that start reads to show the prompt; each button then broadcasts its
 * answer to the scene and begins the delayed removal.
 */
#include "game/prompts/RateDialogController.h"

#include "game/prompts/PromptResources.h"
#include "game/prompts/RateDialog.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/gfx/Animator.h"

namespace game {

RateDialogController* RateDialogController::CreateInstance(bool alwaysShow) {
    rt::GameObject& made = rt::SceneManager::current().activeScene().instantiate(PromptResources::rateDialog());
    auto* controller = made.getComponent<RateDialogController>();
    // Has to be set before start runs, the one place that reads it.
    if (controller) controller->alwaysShow = alwaysShow;
    return controller;
}

void RateDialogController::awake() {
    if (!rateDialog) {
        // A panel assigned beforehand is kept. The panel is looked for under this object, the
        // black area in the whole scene.
        if (rt::GameObject* panel = gameObject().findChild("RateDialog")) rateDialog = panel->getComponent<RateDialog>();
    }
    if (!blackAreaAnimator) {
        if (rt::GameObject* blackArea = scene().find("BlackArea")) blackAreaAnimator = blackArea->getComponent<rt::Animator>();
    }
    on("SelfDestruct", [this] { gameObject().destroy(); });
}

void RateDialogController::start() {
    if (alwaysShow) ShowDialog();
}

void RateDialogController::ShowDialog() {
    if (blackAreaAnimator) blackAreaAnimator->setTrigger("Running");
    if (rateDialog) rateDialog->Show();
    isVisible = true;
}

void RateDialogController::OnRateYesButton() {
    // The buttons still exist during the closing delay; without this check a second tap would
    // broadcast another answer and schedule another removal.
    if (closing_) return;
    BroadcastChoice("OnRateYes");
    isVisible = false;
    InitiateSelfDestruct();
}

void RateDialogController::OnRateLaterButton() {
    if (closing_) return;
    BroadcastChoice("OnRateLater");
    InitiateSelfDestruct();
}

void RateDialogController::OnRateDontAskAgainButton() {
    if (closing_) return;
    BroadcastChoice("OnRateDontAskAgain");
    InitiateSelfDestruct();
}

void RateDialogController::BroadcastChoice(const std::string& choice) { scene().broadcast(choice); }

void RateDialogController::InitiateSelfDestruct() {
    closing_ = true;
    if (rateDialog) rateDialog->Hide();
    if (blackAreaAnimator) blackAreaAnimator->setBool("Running", false);
    // The object outlives Hide by half a second, which leaves the closing animation time to play.
    invoke("SelfDestruct", kSelfDestructSeconds);
}

}  // namespace game

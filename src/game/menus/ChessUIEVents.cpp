/*
 * Shows and hides two panels of the board scene by switching their objects active, and restarts
 * the game by way of the loading scene. The helpers accept null, so a scene may leave either panel
 * out: showing it does nothing and it reads as hidden.
 */
#include "game/menus/ChessUIEVents.h"

#include "game/shell/LoadingScreenController.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"

namespace game {

namespace {
void setShown(rt::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
bool shown(const rt::GameObject* o) { return o && o->activeSelf(); }
}  // namespace

ChessUIEVents* ChessUIEVents::Find(const rt::Scene& scene) { return scene.findObjectOfType<ChessUIEVents>(); }

void ChessUIEVents::start() {
    HideMovesView();
    HideWinGamePopup();
}

void ChessUIEVents::ShowOptionsDialog() {
    if (!shown(winGamePopup)) UIEvents::ShowOptionsDialog();
}

bool ChessUIEVents::IsOptionsVisible() const { return shown(optionsDialog); }

bool ChessUIEVents::IsMovesViewVisible() const { return shown(movesView); }

void ChessUIEVents::ShowMovesView() { setShown(movesView, true); }

void ChessUIEVents::HideMovesView() { setShown(movesView, false); }

void ChessUIEVents::ShowWinGamePopup() { setShown(winGamePopup, true); }

void ChessUIEVents::HideWinGamePopup() { setShown(winGamePopup, false); }

void ChessUIEVents::ResetTheGame() {
    rt::Log::info("Reset the game...");
    LoadingScreenController::shouldShowInterstitial = true;
    // The request travels in static fields, so both are set before the load; naming the current
    // scene as the next one is what makes this a restart.
    LoadingScreenController::nextSceneName = scene().name();
    rt::SceneManager::current().load("LoadingScene");
}

}  // namespace game

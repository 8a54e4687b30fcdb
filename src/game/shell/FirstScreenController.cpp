/*
 * Drives the start through a few flags: the consent routine decides whether to wait, update holds
 * its frame countdown during the wait, and the end of the countdown starts the load routine. That
 * routine publishes its load handle, which update reads to show progress.
 */
#include "game/shell/FirstScreenController.h"

#include "game/shell/LoadingScreenController.h"
#include "game/shell/PromptHooks.h"
#include "runtime/core/Log.h"
#include "runtime/core/SceneLoad.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/Slider.h"

namespace game {

using rt::Log;
using rt::Time;

void FirstScreenController::start() {
    startTimeSeconds = Time::time();
    Log::info("FirstScreenController");
    Time::setTargetFrameRate(30);
    Time::setTimeScale(1);
    if (progressBar) progressBar->setRange(0, 100, false);
    // Raised before the routine starts, so no frame is counted ahead of the consent check. While
    // isGDPRPrompted is false, update does not take the absence of a dialog for a dismissed one.
    awaitingGDPRChoice = true;
    Log::info("FirstScreenController tracking authorisation is not asked on this platform");
    startRoutine(CheckGDPR());
}

rt::Routine FirstScreenController::CheckGDPR() {
    awaitingGDPRChoice = !PromptHooks::HasConsentChoice();
    isGDPRPrompted = awaitingGDPRChoice;
    if (awaitingGDPRChoice) PromptHooks::OpenConsentDialog(true);
    co_await rt::NextFrame{};
}

void FirstScreenController::OnGDPRChanged(const std::string&) { awaitingGDPRChoice = false; }

void FirstScreenController::update() {
    if (async) {
        // Both displays run a tenth ahead of the load: progress 0.5 gives the bar 60 and the image
        // 0.6.
        if (progressBar) progressBar->setValue(async->progress() * 100 + 10);
        if (progressImage) progressImage->fillAmount = async->progress() + 0.1f;
        if (async->isDone()) --afterLoadCountdown;
    }
    if (awaitingGDPRChoice && isGDPRPrompted && !PromptHooks::IsConsentDialogAlive()) {
        // The dialog went without an answer (switched off by the maker): nothing is stored,
        // requests stay non-personalised, and the start goes on.
        Log::info("FirstScreenController no consent dialog left to answer; going on");
        awaitingGDPRChoice = false;
    }
    if (awaitingGDPRChoice) return;
    if (loadStarted_) return;
    if (--counter == 0) {
        loadStarted_ = true;
        startRoutine(LoadNextScene());
    }
}

rt::Routine FirstScreenController::LoadNextScene() {
    SetupAds();
    // Tops the time since start up to one second: after 0.4 s it waits 0.6 s more, after 1 s or
    // longer not at all.
    double since = Time::time() - startTimeSeconds;
    if (since < 1) co_await rt::WaitRealSeconds{1 - since};
    std::string menu = LoadingScreenController::menuScene();
    if (menu != "TitleScene") {
        // Without a title scene the menu is reached through the loading scene.
        LoadingScreenController::nextSceneName = menu;
        menu = "LoadingScene";
    }
    async = rt::SceneManager::current().loadAsync(menu);
    if (!async) co_return;
    // The local copy keeps this load alive across the waits, even if the member is reassigned.
    auto load = async;
    while (!load->isDone()) co_await rt::NextFrame{};
}

}  // namespace game

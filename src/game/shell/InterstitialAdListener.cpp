/*
 * The close callback only raises a flag; update lowers it, messages the handler and may start the
 * next load.
 */
#include "game/shell/InterstitialAdListener.h"

#include "game/shell/AdMobController.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Singleton.h"

namespace game {

namespace {
bool registered = rt::ProcessReset::add([] { InterstitialAdListener::instance.reset(); });
}

void InterstitialAdListener::awake() { rt::claimSingleton(*this, instance); }

void InterstitialAdListener::OnInterstitialClosed() {
    rt::Log::info("InterstitialAdListener::OnInterstitialClosed()");
    isSignalReceived = true;
}

void InterstitialAdListener::update() {
    if (!isSignalReceived) return;
    // Lowered before the message goes out, so a close reported while the handler runs is kept for
    // the next update.
    isSignalReceived = false;
    if (rt::GameObject* h = handler.get()) h->sendMessage("OnInterstitialClosedSignalFromListener");
    if (shouldLoadInterstitialWhenClosed) AdMobController::CreateFullscreen();
}

}  // namespace game

/*
 * Claims the single static instance on awake and registers a process reset that clears it.
 */
#include "game/shell/AdsController.h"

#include "runtime/core/ProcessReset.h"
#include "runtime/core/Singleton.h"

namespace game {

namespace {
bool registered = rt::ProcessReset::add([] { AdsController::instance.reset(); });
}

void AdsController::awake() { rt::claimSingleton(*this, instance); }

}  // namespace game

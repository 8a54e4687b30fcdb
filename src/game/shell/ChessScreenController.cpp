/*
 * Runs the base class's start before the two advertising calls.
 */
#include "game/shell/ChessScreenController.h"

namespace game {

void ChessScreenController::start() {
    ScreenController::start();
    SetupAds();
    ShowBannerAd(true);
}

}  // namespace game

#pragma once
// The scene controller of the title and board scenes: on start it preloads an interstitial and
// asks for a top banner.
#include "game/shell/ScreenController.h"

namespace game {

class ChessScreenController : public ScreenController {
public:
    void start() override;
};

}  // namespace game

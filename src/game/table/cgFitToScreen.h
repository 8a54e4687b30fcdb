#pragma once
// The board's fit: the bounds depend on the screen's orientation and on whether
// the border is shown ("FitBounds", "FitBounds2", "FitBoundsH", "FitBoundsH2").
#include "game/table/FitToScreen.h"

namespace game {

class cgFitToScreen : public FitToScreen {
public:
    void AdjustPositions(bool shouldShowBorder);
    using FitToScreen::AdjustPositions;

    bool shouldShowBorder = true;

    void update() override;
};

}  // namespace game

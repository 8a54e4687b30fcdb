/*
 * Refits the board whenever the screen changes, reusing the border choice last given to
 * AdjustPositions.
 */
#include "game/table/cgFitToScreen.h"

namespace game {

void cgFitToScreen::update() {
    if (screenChanged()) AdjustPositions(shouldShowBorder);
}

void cgFitToScreen::AdjustPositions(bool showBorder) {
    shouldShowBorder = showBorder;
    fitTo(showBorder ? "FitBounds" : "FitBounds2", showBorder ? "FitBoundsH" : "FitBoundsH2");
}

}  // namespace game

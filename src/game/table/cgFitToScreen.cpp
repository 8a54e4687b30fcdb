#include "game/table/cgFitToScreen.h"

#include "runtime/core/Screen.h"

namespace game {

void cgFitToScreen::update() {
    if (rt::Screen::width() != lastScreenWidth || rt::Screen::height() != lastScreenHeight) AdjustPositions(shouldShowBorder);
}

void cgFitToScreen::AdjustPositions(bool showBorder) {
    shouldShowBorder = showBorder;
    fitTo(showBorder ? "FitBounds" : "FitBounds2", showBorder ? "FitBoundsH" : "FitBoundsH2");
}

}  // namespace game

/*
 * Answers size queries from the running engine's Screen and keeps the safe area equal to the whole
 * surface until setSafeArea is called.
 */
#include "runtime/core/Screen.h"

#include "runtime/core/Engine.h"

namespace rt {

Screen& Screen::current() { return Engine::current().screen(); }

int Screen::width() { return current().width_; }
int Screen::height() { return current().height_; }
Rect Screen::safeArea() { return current().safeArea_; }

void Screen::setSize(int width, int height) {
    // Sizes below 1 become 1: setSize(0, 800) gives 1 by 800.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    if (!explicitSafeArea_) safeArea_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::setSafeArea(Rect area) {
    safeArea_ = area;
    explicitSafeArea_ = true;
}

}  // namespace rt

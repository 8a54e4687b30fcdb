#pragma once
// The size of the drawing surface in pixels and the safe area inside it (lower-left origin).

#include "runtime/core/Rect.h"

namespace rt {

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static bool landscape() { return width() > height(); }

    // Backend side. Without an explicit safe area the whole screen is safe.
    static Screen& current();
    void setSize(int width, int height);
    void setSafeArea(Rect area);

private:
    int width_ = 450;
    int height_ = 800;
    Rect safeArea_{0, 0, 450, 800};
    bool explicitSafeArea_ = false;
};

}  // namespace rt

/*
 * Fits an object to the camera's view by measuring a box at scale 1 and shrinking from the largest
 * allowed scale until the box lies inside. Each frame update() compares the screen size and
 * covered height with those of the last fit and refits only on a difference. awake() must run
 * first, because it supplies the camera and the home height that each fit starts from.
 */
#include "game/table/FitToScreen.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/BoxCollider.h"
#include "runtime/gfx/BoxCollider2D.h"
#include "runtime/gfx/Camera.h"

namespace game {

namespace {

// Bounds the loop in scaleToFit, whose condition can stay unmet for ever, for instance when a size
// is not a number.
constexpr long kMaxScaleSteps = 10'000'001;

// to_chars writes no terminating zero, so the string is built from the end pointer it returns.
std::string number(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Null means either no such child or a child without a box; in both cases the caller keeps the box
// it already had.
rt::BoxCollider2D* boxOfChild(rt::GameObject& object, const char* name) {
    rt::Transform* child = object.transform().find(name);
    return child ? child->gameObject().getComponent<rt::BoxCollider2D>() : nullptr;
}

// A disabled box reports no size, so it is switched on for the moment of reading.
template <class Box>
rt::Vec3 measure(Box& box) {
    bool wasEnabled = box.enabled();
    box.setEnabled(true);
    rt::Vec3 size = box.bounds().size();
    box.setEnabled(wasEnabled);
    return size;
}

}  // namespace

void FitToScreen::awake() {
    if (!theCamera) theCamera = rt::Camera::main();
    // Taken before a fit can move the object, so that later shifts start from here and do not add
    // up.
    homeY_ = transform().position().y;
}

void FitToScreen::update() {
    if (screenChanged()) AdjustPositions();
}

bool FitToScreen::screenChanged() const {
    const float covered = coveredTop ? coveredTop() : 0;
    // The last sizes start at zero, so the first update on a real screen already counts as a
    // change.
    return rt::Screen::width() != lastScreenWidth || rt::Screen::height() != lastScreenHeight ||
           covered != lastCoveredTop;
}

// update() calls this virtual method, so a derived type can pass other child names to fitTo and
// still be refitted on changes.
void FitToScreen::AdjustPositions() { fitTo("FitBounds", "FitBoundsH"); }

void FitToScreen::fitTo(const char* portraitBounds, const char* landscapeBounds) {
    // Leaves before the sizes are recorded, so the fit is tried again each frame until there is a
    // camera.
    if (!theCamera) return;
    const float screenWidth = static_cast<float>(rt::Screen::width());
    const float screenHeight = static_cast<float>(rt::Screen::height());
    lastScreenWidth = screenWidth;
    lastScreenHeight = screenHeight;
    lastCoveredTop = coveredTop ? coveredTop() : 0;
    const float left = theCamera->screenToWorldPoint({0, 0, 0}).x;
    const float right = theCamera->screenToWorldPoint({screenWidth, 0, 0}).x;
    const float bottom = theCamera->screenToWorldPoint({0, 0, 0}).y;
    const float top = theCamera->screenToWorldPoint({0, screenHeight, 0}).y;
    const float freeTop = theCamera->screenToWorldPoint({0, screenHeight - lastCoveredTop, 0}).y;

    // Scale and height are reset before measuring; otherwise the box would include the previous
    // fit, and each refit would build on the last.
    transform().setLocalScale({1, 1, 1});
    const rt::Vec3 position = transform().position();
    transform().setPosition({position.x, homeY_, position.z});
    rt::BoxCollider2D* box = gameObject().getComponent<rt::BoxCollider2D>();
    if (rt::BoxCollider2D* portrait = boxOfChild(gameObject(), portraitBounds)) box = portrait;
    // A landscape screen without its own bounds falls back to the portrait box, then to the
    // object's own.
    if (rt::Screen::landscape()) {
        if (rt::BoxCollider2D* landscape = boxOfChild(gameObject(), landscapeBounds)) box = landscape;
    }
    rt::Vec3 size;
    if (box) {
        size = measure(*box);
    } else if (auto* box3d = gameObject().getComponent<rt::BoxCollider>()) {
        size = measure(*box3d);
    }
    const float w = size.x;
    const float h = size.y;

    float targetWidth = right - left;
    float targetHeight = top - bottom;
    float r = scaleToFit(w, h, targetWidth, targetHeight);
    // Under a covered top (a banner) the object shrinks into what is left and moves down,
    // but only when the board, a square as wide as the bounds' narrower side, would reach
    // under the cover; the rest of the bounds is room that may stay covered.
    if (homeY_ + r * std::min(w, h) / 2 > freeTop) {
        // With the top at 5, the free top at 4 and the bottom at -5, the target height drops from
        // 10 to 9 and the object moves down by 0.5, half the covered height.
        targetHeight = freeTop - bottom;
        r = scaleToFit(w, h, targetWidth, targetHeight);
        transform().setPosition({position.x, homeY_ - (top - freeTop) / 2, position.z});
    }
    rt::Log::debug("FitToScreen " + gameObject().name() + " myWidth=" + number(w) + " myHeight=" + number(h) +
                  " targetWidth=" + number(targetWidth) + " targetHeight=" + number(targetHeight));
    transform().setLocalScale({r, r, 1});
}

// Starts at the larger ratio, capped by maxScaling, and steps down until both sides are strictly
// smaller than the target. A 10 by 5 box in an 8 by 8 target has ratios 0.8 and 1.6; with a cap of
// 1 it starts at 1 and ends just under 0.8.
float FitToScreen::scaleToFit(float w, float h, float targetWidth, float targetHeight) const {
    float r = std::min(maxScaling, std::max(targetWidth / w, targetHeight / h));
    for (long step = 0; step < kMaxScaleSteps && !(r * w < targetWidth && r * h < targetHeight); ++step) {
        r -= kScaleStep;
    }
    return r;
}

}  // namespace game

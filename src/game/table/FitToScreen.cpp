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

constexpr long kMaxScaleSteps = 10'000'001;

std::string number(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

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
}

void FitToScreen::update() {
    if (rt::Screen::width() != lastScreenWidth || rt::Screen::height() != lastScreenHeight) AdjustPositions();
}

void FitToScreen::AdjustPositions() { fitTo("FitBounds", "FitBoundsH"); }

void FitToScreen::fitTo(const char* portraitBounds, const char* landscapeBounds) {
    if (!theCamera) return;
    const float screenWidth = static_cast<float>(rt::Screen::width());
    const float screenHeight = static_cast<float>(rt::Screen::height());
    const rt::Vec3 topLeft = theCamera->screenToWorldPoint({0, screenHeight, 0});
    const rt::Vec3 topRight = theCamera->screenToWorldPoint({screenWidth, screenHeight, 0});
    const rt::Vec3 bottomRight = theCamera->screenToWorldPoint({screenWidth, 0, 0});
    const float targetWidth = topRight.x - topLeft.x;
    const float targetHeight = topRight.y - bottomRight.y;
    lastScreenWidth = screenWidth;
    lastScreenHeight = screenHeight;

    transform().setLocalScale({1, 1, 1});
    rt::BoxCollider2D* box = gameObject().getComponent<rt::BoxCollider2D>();
    if (rt::BoxCollider2D* portrait = boxOfChild(gameObject(), portraitBounds)) box = portrait;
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
    rt::Log::debug("FitToScreen " + gameObject().name() + " myWidth=" + number(w) + " myHeight=" + number(h) +
                  " targetWidth=" + number(targetWidth) + " targetHeight=" + number(targetHeight));

    float r = std::min(maxScaling, std::max(targetWidth / w, targetHeight / h));
    for (long step = 0; step < kMaxScaleSteps && !(r * w < targetWidth && r * h < targetHeight); ++step) {
        r -= kScaleStep;
    }
    transform().setLocalScale({r, r, 1});
}

}  // namespace game

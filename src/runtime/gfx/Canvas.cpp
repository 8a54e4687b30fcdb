/*
 * Flattens the object tree under a canvas into a list of graphics with their screen rectangles.
 * Placement starts from the whole screen in interface units and is handed down the recursion, each
 * RectTransform refining what its parent passed.
 */
#include "runtime/gfx/Canvas.h"

#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Graphic.h"
#include "runtime/gfx/RectTransform.h"

namespace rt {

namespace {

void collectUnder(const GameObject& o, const UiPlacement& parent, std::vector<Canvas::Item>& out) {
    for (Transform* t : o.transform().children()) {
        GameObject& child = t->gameObject();
        // Skips the whole subtree; a nested canvas lists its own graphics through its own
        // collect().
        if (!child.activeSelf() || child.getComponent<Canvas>()) continue;
        auto* rt = child.getComponent<RectTransform>();
        // An object without a RectTransform is transparent to layout: its children are placed as
        // if directly in the parent.
        UiPlacement p = rt ? rt->placeIn(parent) : parent;
        Rect screen = p.screen();
        for (auto& c : child.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->enabled()) out.push_back({g, screen, p.scaleY});
        }
        collectUnder(child, p, out);
    }
}

}  // namespace

// The reference resolution's scale, blended between width and height in log space.
float Canvas::scaleFactor() const {
    if (referenceWidth <= 0 || referenceHeight <= 0) return 1;
    // For a 2000 x 1000 screen, a 1000 x 1000 reference and a match of 0.5, the logs are 1 and 0,
    // giving 2^0.5, about 1.41.
    float lw = std::log2(static_cast<float>(Screen::width()) / referenceWidth);
    float lh = std::log2(static_cast<float>(Screen::height()) / referenceHeight);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

UiPlacement Canvas::rootPlacement() const {
    float f = scaleFactor();
    UiPlacement p;
    p.layout = {0, 0, static_cast<float>(Screen::width()) / f, static_cast<float>(Screen::height()) / f};
    p.scaleX = f;
    p.scaleY = f;
    return p;
}

void Canvas::collect(std::vector<Item>& out) const {
    if (!isActiveAndEnabled()) return;
    collectUnder(gameObject(), rootPlacement(), out);
}

}  // namespace rt

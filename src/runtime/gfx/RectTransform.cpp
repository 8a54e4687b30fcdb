/*
 * Computes where an interface element lies. Layout is worked out in unscaled interface units from
 * the parent's rectangle, and scale and offset are carried beside it to reach screen pixels.
 * placement() repeats, for one element, the descent from the canvas that Canvas::collect makes for
 * a whole layer.
 */
#include "runtime/gfx/RectTransform.h"

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Canvas.h"

namespace rt {

void RectTransform::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::layoutIn(const Rect& parent) const {
    Vec2 a0{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vec2 a1{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    // With a parent 100 wide at 0, anchors 0 and 1, sizeDelta -20 and pivot 0.5, the width is 80,
    // the pivot sits at 50 and the left edge at 10.
    Vec2 size{a1.x - a0.x + sizeDelta.x, a1.y - a0.y + sizeDelta.y};
    Vec2 reference{a0.x + (a1.x - a0.x) * pivot.x, a0.y + (a1.y - a0.y) * pivot.y};
    Vec2 pivotAt = reference + anchoredPosition;
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

UiPlacement RectTransform::placeIn(const UiPlacement& parent) const {
    UiPlacement p;
    p.layout = layoutIn(parent.layout);
    Vec3 s = transform().localScale();
    Vec2 pv{p.layout.x + pivot.x * p.layout.width, p.layout.y + pivot.y * p.layout.height};
    p.scaleX = parent.scaleX * s.x;
    p.scaleY = parent.scaleY * s.y;
    // Keeps the pivot fixed on screen while scaling: with parent scale 2, offset 0, pivot at 50
    // and local scale 0.5, the new offset is 50, and 50 + 1 * 50 equals the former 2 * 50.
    p.offsetX = parent.offsetX + parent.scaleX * pv.x * (1 - s.x);
    p.offsetY = parent.offsetY + parent.scaleY * pv.y * (1 - s.y);
    return p;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

UiPlacement RectTransform::placement() const {
    Canvas* c = canvas();
    if (!c) return {};
    // From the canvas down to this element.
    std::vector<const RectTransform*> chain;
    // Stops short of the canvas's own object, whose place is rootPlacement().
    for (const Transform* t = &transform(); t && &t->gameObject() != &c->gameObject(); t = t->parent()) {
        if (auto* rt = t->gameObject().getComponent<RectTransform>()) chain.push_back(rt);
    }
    UiPlacement p = c->rootPlacement();
    // The chain was gathered from the element upwards, so it is applied in reverse.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->placeIn(p);
    return p;
}

Rect RectTransform::screenRect() const { return canvas() ? placement().screen() : Rect{}; }

}  // namespace rt

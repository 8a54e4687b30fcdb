/*
 * Marks a square by switching four child overlays on and off, and forwards pointer presses to two
 * callbacks. The marks need awake to have run: it finds the overlays and records their resting
 * scales and the last-move tint, which later calls restore. The last-move overlay alone hides on a
 * timer; the others stay until told otherwise. An overlay that was not found is passed over.
 */
#include "game/table/cgSquareScriptOrv.h"

#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/gfx/BoxCollider.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {

namespace {

// Same order as OverlayIndex, since awake uses one index for both.
constexpr const char* kOverlayNames[] = {"Highlighter", "Highlighter2", "SelectedHighlighter", "CheckHighlighter"};
constexpr const char* kHideLastMove = "HideLastMoveHighlight";
// Colours closer than this (sum of squared component differences) count as equal.
constexpr float kSameColor = 1e-10f;

// Squared, without a root. A single channel off by 1/255, about 0.0039, already gives 1.5e-5, far
// above kSameColor, so just rounding noise passes as equal.
float colorDistance(rt::Color a, rt::Color b) {
    float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

cgSquareScriptOrv::cgSquareScriptOrv() {
    on(kHideLastMove, [this] { hideTemporaryHighlight(); });
}

void cgSquareScriptOrv::awake() {
    for (int i = 0; i < OverlayCount; ++i) {
        rt::Transform* child = transform().find(kOverlayNames[i]);
        overlays_[i].object = child ? &child->gameObject() : nullptr;
        if (child) overlays_[i].restScale = child->localScale();
        show(static_cast<OverlayIndex>(i), false);
    }
    if (rt::GameObject* lastMove = overlays_[LastMove].object) {
        if (auto* tint = lastMove->getComponent<rt::SpriteRenderer>()) lastMoveTint_ = tint->color;
    }
    if (findRenderers()) startColor = spriteRenderer_->color;
}

void cgSquareScriptOrv::SetCallbacks(Callback onDown, Callback onUp) {
    onDown_ = std::move(onDown);
    onUp_ = std::move(onUp);
}

void cgSquareScriptOrv::onPointerDown(const rt::PointerEvent&) {
    if (onDown_) onDown_(this);
}

void cgSquareScriptOrv::onPointerUp(const rt::PointerEvent&) {
    if (onUp_) onUp_(this);
}

void cgSquareScriptOrv::highlightTemporarily(rt::Color color) {
    // Drops a hide still pending from an earlier mark, so the new one gets its full time: marked
    // at 0 s and again at 3 s, it hides at 8 s, not at 5 s.
    cancelInvoke(kHideLastMove);
    tintTemporaryHighlight(colorDistance(color, recentMoveColor) < kSameColor ? lastMoveTint_ : color);
    show(LastMove, true);
    invoke(kHideLastMove, kLastMoveSeconds);
}

void cgSquareScriptOrv::StopTemporaryHighlight() {
    cancelInvoke(kHideLastMove);
    hideTemporaryHighlight();
}

void cgSquareScriptOrv::hideTemporaryHighlight() {
    show(LastMove, false);
    tintTemporaryHighlight(lastMoveTint_);
}

void cgSquareScriptOrv::tintTemporaryHighlight(rt::Color color) {
    if (!overlays_[LastMove].object) return;
    if (auto* tint = overlays_[LastMove].object->getComponent<rt::SpriteRenderer>()) tint->color = color;
}

void cgSquareScriptOrv::changeColor(rt::Color color) {
    bool marked = colorDistance(color, startColor) >= kSameColor;
    show(LegalTarget, marked);
    if (!marked || !overlays_[LegalTarget].object) return;
    if (auto* tint = overlays_[LegalTarget].object->getComponent<rt::SpriteRenderer>()) tint->color = color;
}

void cgSquareScriptOrv::HighlightAsSelected() { show(Selected, true); }
void cgSquareScriptOrv::UnhighlightAsSelected() { show(Selected, false); }
void cgSquareScriptOrv::HighlightAsCheck() { show(Check, true); }
void cgSquareScriptOrv::UnhighlightAsCheck() { show(Check, false); }

void cgSquareScriptOrv::SetSprite(const rt::Sprite* sprite) {
    if (!findRenderers() || !sprite) return;
    spriteRenderer_->sprite = *sprite;

    // Scales go back to their unfitted values first, so that the bounds measure the sprite itself
    // and repeated calls do not compound.
    transform().setLocalScale({1, 1, 1});
    for (Overlay& overlay : overlays_) {
        if (overlay.object) overlay.object->transform().setLocalScale(overlay.restScale);
    }
    rt::Vec3 drawn = spriteRenderer_->bounds().size();
    // A sprite without area would divide by zero below; the square then stays at scale 1.
    if (drawn.x <= 0 || drawn.y <= 0) return;

    // A sprite drawn 2 by 4 units gives sx = 0.5 and sy = 0.25. An overlay with a resting scale of
    // 1 is then set to 2 by 4, which the square's own scale brings back to 1 by 1.
    const float sx = 1 / drawn.x;
    const float sy = 1 / drawn.y;
    transform().setLocalScale({sx, sy, 1});
    if (auto* box = gameObject().getComponent<rt::BoxCollider>()) box->size = {1 / sx, 1 / sx, 1};
    for (Overlay& overlay : overlays_) {
        if (!overlay.object) continue;
        rt::Vec3 s = overlay.object->transform().localScale();
        overlay.object->transform().setLocalScale({s.x / sx, s.y / sy, 1});
    }
}

// Looked up on first need and then kept, so SetSprite does not depend on awake for the renderer.
bool cgSquareScriptOrv::findRenderers() {
    if (!spriteRenderer_) spriteRenderer_ = gameObject().getComponent<rt::SpriteRenderer>();
    return spriteRenderer_ != nullptr;
}

void cgSquareScriptOrv::show(OverlayIndex overlay, bool visible) {
    if (overlays_[overlay].object) overlays_[overlay].object->setActive(visible);
}

}  // namespace game

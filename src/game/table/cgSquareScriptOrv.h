#pragma once
// A square of the board: its sprite, its touch area and four overlay marks,
// "Highlighter" (last move, 5 s), "Highlighter2" (legal target),
// "SelectedHighlighter" (selected piece) and "CheckHighlighter" (check, stalemate).
#include <array>
#include <functional>

#include "game/table/cgSquareScript.h"
#include "runtime/core/Vec3.h"

namespace rt {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace rt

namespace game {

class cgSquareScriptOrv : public cgSquareScript {
public:
    using Callback = std::function<void(cgSquareScriptOrv*)>;

    static constexpr double kLastMoveSeconds = 5.0;

    void SetCallbacks(Callback onDown, Callback onUp);

    // "Highlighter" for 5 s. With recentMoveColor it is the last-move mark in the overlay's own
    // look; any other colour (the hint's green) tints it until it hides or is used again.
    void highlightTemporarily(rt::Color color) override;
    void StopTemporaryHighlight();
    void changeColor(rt::Color color) override;  // legal-target mark unless color is startColor
    void HighlightAsSelected();
    void UnhighlightAsSelected();
    void HighlightAsCheck();
    void UnhighlightAsCheck();
    // Shows the sprite scaled to cover one unit by one unit, overlays keeping their size.
    void SetSprite(const rt::Sprite* sprite);

    int rowNumber = 0;  // 1 to 8
    int colNumber = 0;  // 1 to 8

    cgSquareScriptOrv();
    void awake() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    struct Overlay {
        rt::GameObject* object = nullptr;
        rt::Vec3 restScale{1, 1, 1};
    };
    enum OverlayIndex { LastMove, LegalTarget, Selected, Check, OverlayCount };

    bool findRenderers();
    void show(OverlayIndex overlay, bool visible);
    void hideTemporaryHighlight();
    void tintTemporaryHighlight(rt::Color color);

    Callback onDown_;
    Callback onUp_;
    rt::SpriteRenderer* spriteRenderer_ = nullptr;
    std::array<Overlay, OverlayCount> overlays_{};
    rt::Color lastMoveTint_;  // the "Highlighter" overlay's own tint
};

}  // namespace game

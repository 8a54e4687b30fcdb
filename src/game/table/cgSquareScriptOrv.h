#pragma once
// A square of the board: its sprite, its touch area and four overlay marks,
// "Highlighter" (last move, 5 s), "Highlighter2" (legal target),
// "SelectedHighlighter" (selected piece) and "CheckHighlighter" (check, stalemate).
#include <functional>

#include "game/table/cgSquareScript.h"

namespace rt {
struct Sprite;
}

namespace game {

class cgSquareScriptOrv : public cgSquareScript {
public:
    using Callback = std::function<void(cgSquareScriptOrv*)>;

    static constexpr double kLastMoveSeconds = 5.0;

    void SetCallbacks(Callback onDown, Callback onUp);

    void highlightTemporarily(rt::Color color) override;  // last-move mark, 5 s; the colour is not used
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

    void awake() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;
};

}  // namespace game

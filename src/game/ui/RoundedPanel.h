#pragma once
// An interface panel with rounded corners, in its colour, optionally over a soft drop shadow.
// The corners come from one generated quarter-circle texture, so any size stays crisp.
#include "runtime/gfx/Graphic.h"

namespace game {

class RoundedPanel : public rt::Graphic {
public:
    float cornerRadius = 18;  // interface units
    float shadowOffset = 0;   // interface units below the panel; 0 draws no shadow
    rt::Color shadowColor{0, 0, 0, 0.35f};

    void drawUi(rt::Renderer& renderer, const rt::Rect& screen, float scale) override;

private:
    static void drawRounded(rt::Renderer& renderer, const rt::Rect& screen, float radius, rt::Color color);
};

}  // namespace game

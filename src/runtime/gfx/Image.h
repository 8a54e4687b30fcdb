#pragma once
// An interface picture: a sprite stretched over the element, tinted; without a sprite a plain
// coloured rectangle (a panel). fillAmount below 1 shows only the left part.
#include "runtime/gfx/Graphic.h"
#include "runtime/gfx/Sprite.h"

namespace rt {

class Image : public Graphic {
public:
    Sprite sprite;
    float fillAmount = 1;

    void drawUi(Renderer& renderer, const Rect& screen, float scale) override;
};

}  // namespace rt

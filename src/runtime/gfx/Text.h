#pragma once
// An interface text label inside its element's rectangle: font size in interface units, aligned
// by `alignment`, wrapped at the rectangle's width unless `wrap` is off. It does not catch
// touches unless raycastTarget is set.
#include <string>

#include "runtime/gfx/Graphic.h"
#include "runtime/gfx/TextRaster.h"

namespace rt {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 24;
    FontStyle style = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;

    void drawUi(Renderer& renderer, const Rect& screen, float scale) override;

private:
    TextRaster raster_;
};

}  // namespace rt

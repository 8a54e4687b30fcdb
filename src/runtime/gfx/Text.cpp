/*
 * Rasterizes the label at its final pixel size and copies it unscaled into the element's
 * rectangle. The alignment acts twice: on the lines within the raster, and on the raster within
 * the rectangle.
 */
#include "runtime/gfx/Text.h"

#include <cmath>

#include "runtime/gfx/Renderer.h"

namespace rt {

void Text::drawUi(Renderer& renderer, const Rect& screen, float scale) {
    if (text.empty() || color.a <= 0) return;
    int pixelSize = static_cast<int>(std::lround(fontSize * scale));
    if (pixelSize < 1) return;
    // The anchors are listed row by row in threes: LowerCenter is 7, so column 1, row 2.
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    TextAlign align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    // At least 1, since 0 would turn wrapping off.
    int wrapWidth = wrap ? std::max(1, static_cast<int>(screen.width)) : 0;
    Texture* t = raster_.update(text, style, pixelSize, wrapWidth, align);
    if (!t) return;
    float w = static_cast<float>(t->width());
    float h = static_cast<float>(t->height());
    float x = column == 0 ? screen.x : column == 1 ? screen.x + (screen.width - w) / 2 : screen.x + screen.width - w;
    float y = row == 0 ? screen.y + screen.height - h : row == 1 ? screen.y + (screen.height - h) / 2 : screen.y;
    // Whole-pixel positions keep the glyphs from being blurred by filtering.
    renderer.drawTexture(*t, {0, 0, w, h}, {std::round(x), std::round(y), w, h}, color);
}

}  // namespace rt

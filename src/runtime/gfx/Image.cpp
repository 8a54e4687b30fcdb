/*
 * Draws the filled left part, cutting source and target alike so the sprite is cropped, not
 * squeezed: at 0.25, widths 64 and 200 become 16 and 50.
 */
#include "runtime/gfx/Image.h"

#include <algorithm>

#include "runtime/gfx/Renderer.h"

namespace rt {

void Image::drawUi(Renderer& renderer, const Rect& screen, float) {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || color.a <= 0) return;
    Rect dst{screen.x, screen.y, screen.width * fill, screen.height};
    if (!sprite) {
        renderer.fillRect(dst, color);
        return;
    }
    Rect src = sprite.rect;
    src.width *= fill;
    renderer.drawTexture(*sprite.texture, src, dst, color);
}

}  // namespace rt

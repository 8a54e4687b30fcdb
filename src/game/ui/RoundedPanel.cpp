/*
 * Draws a panel as four tinted corner pieces and three plain rectangles, with an optional shadow
 * of the same shape beneath. The corner texture is made on first use and then shared by all
 * panels.
 */
#include "game/ui/RoundedPanel.h"

#include <algorithm>
#include <memory>

#include "game/art/Canvas.h"
#include "game/art/Paint.h"
#include "game/art/Path.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/gfx/Texture.h"

namespace game {

namespace {

constexpr int kCornerPixels = 64;

// A white disc of radius kCornerPixels; each quarter is one corner.
rt::Texture& cornerTexture() {
    static std::shared_ptr<rt::Texture> texture = [] {
        const int size = 2 * kCornerPixels;
        Canvas canvas(size, size);
        // White, so that the colour given at drawing time decides the result.
        canvas.fill(Path().addCircle({float(kCornerPixels), float(kCornerPixels)}, float(kCornerPixels)),
                    Paint(Color{1, 1, 1, 1}));
        Pixmap pixmap = canvas.toPixmap();
        return rt::Texture::fromPixels(pixmap.width, pixmap.height, std::move(pixmap.rgba));
    }();
    return *texture;
}

}  // namespace

void RoundedPanel::drawUi(rt::Renderer& renderer, const rt::Rect& screen, float scale) {
    // Half the shorter side is the upper limit, or corners would overlap. With radius 18 at scale
    // 2, a 200 by 50 panel gets min(36, 100, 25) = 25.
    const float radius = std::min({cornerRadius * scale, screen.width / 2, screen.height / 2});
    if (shadowOffset > 0 && shadowColor.a > 0) {
        const float drop = shadowOffset * scale;
        // Drawn first so that the panel covers it. Screen y grows upwards, so subtracting moves it
        // down.
        drawRounded(renderer, {screen.x, screen.y - drop, screen.width, screen.height}, radius, shadowColor);
    }
    if (color.a > 0) drawRounded(renderer, screen, radius, color);
}

void RoundedPanel::drawRounded(rt::Renderer& renderer, const rt::Rect& r, float radius, rt::Color color) {
    if (radius < 1) {
        renderer.fillRect(r, color);
        return;
    }
    rt::Texture& corner = cornerTexture();
    const float k = float(kCornerPixels);
    // `right` and `top` are the near edges of the far corner squares: x = 10, width 100 and radius
    // 20 give right = 90.
    const float left = r.x, right = r.x + r.width - radius, bottom = r.y, top = r.y + r.height - radius;
    // Texture sources have a top-left origin; screen rectangles a lower-left one.
    renderer.drawTexture(corner, {0, 0, k, k}, {left, top, radius, radius}, color);
    renderer.drawTexture(corner, {k, 0, k, k}, {right, top, radius, radius}, color);
    renderer.drawTexture(corner, {0, k, k, k}, {left, bottom, radius, radius}, color);
    renderer.drawTexture(corner, {k, k, k, k}, {right, bottom, radius, radius}, color);
    // A full-height middle and two side strips between the corners. They meet without overlapping,
    // so a translucent colour is not blended twice.
    renderer.fillRect({left + radius, bottom, r.width - 2 * radius, r.height}, color);
    renderer.fillRect({left, bottom + radius, radius, r.height - 2 * radius}, color);
    renderer.fillRect({right, bottom + radius, radius, r.height - 2 * radius}, color);
}

}  // namespace game

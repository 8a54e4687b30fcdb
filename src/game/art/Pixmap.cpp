/*
 * Lays one image over another and resamples images. Alpha is stored straight, so both operations
 * weight colours by alpha before adding them and divide by the resulting alpha at the end.
 * Otherwise the colour kept in clear pixels would bleed into the edges.
 */
#include "game/art/Pixmap.h"

#include <algorithm>
#include <cmath>

#include "game/art/Color.h"

namespace game {

Pixmap::Pixmap(int width, int height, uint32_t fill)
    : width(width), height(height), rgba(static_cast<size_t>(width) * height, fill) {}

void Pixmap::blend(const Pixmap& src, int x, int y) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            Color s = Color::fromRgba(src.at(px - x, py - y));
            // Skipping clear pixels also keeps outA above zero for the division below.
            if (s.a <= 0) continue;
            Color d = Color::fromRgba(at(px, py));
            float outA = s.a + d.a * (1 - s.a);
            auto channel = [&](float sc, float dc) { return (sc * s.a + dc * d.a * (1 - s.a)) / outA; };
            set(px, py, Color{channel(s.r, d.r), channel(s.g, d.g), channel(s.b, d.b), outA}.rgba());
        }
    }
}

Pixmap Pixmap::resized(int newWidth, int newHeight) const {
    Pixmap out(newWidth, newHeight);
    float sx = static_cast<float>(width) / newWidth, sy = static_cast<float>(height) / newHeight;
    for (int ty = 0; ty < newHeight; ++ty) {
        float fy0 = ty * sy, fy1 = fy0 + sy;
        for (int tx = 0; tx < newWidth; ++tx) {
            float fx0 = tx * sx, fx1 = fx0 + sx;
            float r = 0, g = 0, b = 0, a = 0, area = 0;
            for (int y = static_cast<int>(fy0); y < std::min(height, static_cast<int>(std::ceil(fy1))); ++y) {
                float wy = std::min(fy1, y + 1.0f) - std::max(fy0, static_cast<float>(y));
                for (int x = static_cast<int>(fx0); x < std::min(width, static_cast<int>(std::ceil(fx1))); ++x) {
                    // The weight is the area the source pixel shares with the target pixel.
                    // Shrinking 3 columns to 2, target column 0 spans 0 to 1.5 and takes columns 0
                    // and 1 with widths 1 and 0.5.
                    float w = wy * (std::min(fx1, x + 1.0f) - std::max(fx0, static_cast<float>(x)));
                    Color c = Color::fromRgba(at(x, y));
                    r += c.r * c.a * w;
                    g += c.g * c.a * w;
                    b += c.b * c.a * w;
                    a += c.a * w;
                    area += w;
                }
            }
            // Colour is divided by the summed alpha, alpha by the area. A target with no alpha
            // stays at zero.
            if (a > 0) out.set(tx, ty, Color{r / a, g / a, b / a, a / area}.rgba());
        }
    }
    return out;
}

}  // namespace game

/*
 * Rasterizes the label at the size it will have on screen, then lays that raster out as a quad in
 * local units, so the object's matrix and the camera bring it back to about one texel per pixel.
 * Zooming or rescaling thus changes the pixel size and causes a new raster, while moving or
 * turning reuses the old one.
 */
#include "runtime/gfx/TextMesh.h"

#include <cmath>

#include "runtime/core/Transform.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

void TextMesh::draw(Renderer& renderer, const Camera& camera) {
    if (text.empty() || color.a <= 0) return;
    float ppu = camera.pixelsPerUnit();
    Vec3 scale = transform().lossyScale();
    // Size 0.5 at 100 pixels per unit and y scale 2 gives 100 pixels.
    int pixelSize = static_cast<int>(std::lround(size * ppu * std::fabs(scale.y)));
    if (pixelSize < 1) return;
    Texture* t = raster_.update(text, style, pixelSize, 0, align);
    if (!t) return;
    // The raster is in screen pixels; local units per raster pixel undo the scale again.
    float unitX = 1.0f / (ppu * (scale.x != 0 ? std::fabs(scale.x) : 1));
    // Continuing that example, 100 rows at 1 / 200 make 0.5 local units, which the matrix doubles
    // again. The absolute scale leaves mirroring to the matrix.
    float unitY = 1.0f / (ppu * (scale.y != 0 ? std::fabs(scale.y) : 1));
    float w = t->width() * unitX;
    float h = t->height() * unitY;
    float left = align == TextAlign::Left ? 0 : align == TextAlign::Right ? -w : -w / 2;
    Vec3 local[4] = {{left, -h / 2, 0}, {left + w, -h / 2, 0}, {left + w, h / 2, 0}, {left, h / 2, 0}};
    Matrix4 m = transform().localToWorld();
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        Vec3 p = camera.worldToScreenPoint(m.transformPoint(local[i]));
        screen[i] = {p.x, p.y};
    }
    renderer.drawQuad(*t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())}, screen, color);
}

}  // namespace rt

/*
 * Places the sprite's four corners around its pivot in local units, carries them through the
 * object's matrix and then the camera to the screen, and hands them to the renderer as a quad. The
 * world box uses the same corners without the camera, so it follows turning and scaling but
 * ignores the flips.
 */
#include "runtime/gfx/SpriteRenderer.h"

#include <utility>

#include "runtime/core/Transform.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

void SpriteRenderer::localCorners(Vec3 (&out)[4]) const {
    Vec2 size = sprite.worldSize();
    // The pivot lands on local zero: a width of 2 with pivot 0.25 spans -0.5 to 1.5.
    float left = -sprite.pivot.x * size.x;
    float bottom = -sprite.pivot.y * size.y;
    out[0] = {left, bottom, 0};
    out[1] = {left + size.x, bottom, 0};
    out[2] = {left + size.x, bottom + size.y, 0};
    out[3] = {left, bottom + size.y, 0};
}

Bounds SpriteRenderer::bounds() const {
    Bounds b;
    b.center = transform().position();
    if (!sprite) return b;
    Vec3 corners[4];
    localCorners(corners);
    Matrix4 m = transform().localToWorld();
    for (int i = 0; i < 4; ++i) b.encapsulate(m.transformPoint(corners[i]), i == 0);
    return b;
}

void SpriteRenderer::draw(Renderer& renderer, const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    Vec3 corners[4];
    localCorners(corners);
    Matrix4 m = transform().localToWorld();
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        Vec3 p = camera.worldToScreenPoint(m.transformPoint(corners[i]));
        screen[i] = {p.x, p.y};
    }
    // Swapping corners mirrors the picture within an unchanged outline, and drawQuad recognises it
    // by the reversed winding.
    if (flipX) {
        std::swap(screen[0], screen[1]);
        std::swap(screen[2], screen[3]);
    }
    if (flipY) {
        std::swap(screen[0], screen[3]);
        std::swap(screen[1], screen[2]);
    }
    renderer.drawQuad(*sprite.texture, sprite.rect, screen, color);
}

}  // namespace rt

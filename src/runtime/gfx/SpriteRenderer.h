#pragma once
// Draws a sprite at its object's place, sized by the sprite's pixels per unit and the object's
// scale, tinted and optionally mirrored.
#include "runtime/core/Color.h"
#include "runtime/gfx/Bounds.h"
#include "runtime/gfx/Drawable.h"
#include "runtime/gfx/Sprite.h"

namespace rt {

class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    // The world box around the drawn sprite; zero size without a sprite.
    Bounds bounds() const;

    void draw(Renderer& renderer, const Camera& camera) override;

private:
    // Corners in local units: lower-left, lower-right, upper-right, upper-left.
    void localCorners(Vec3 (&out)[4]) const;
};

}  // namespace rt

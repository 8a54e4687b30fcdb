#pragma once
// A picture to draw: a region of a texture, how many of its pixels make one world unit, and the
// pivot (0..1 of its size) that sits on the object's position. An empty sprite draws nothing.
#include <memory>

#include "runtime/core/Rect.h"
#include "runtime/core/Vec2.h"
#include "runtime/gfx/Texture.h"

namespace rt {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;  // texture pixels, top-left origin
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};

    // The whole texture.
    static Sprite of(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

    explicit operator bool() const { return texture != nullptr; }
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    bool operator==(const Sprite& o) const { return texture == o.texture && rect == o.rect; }
};

inline Sprite Sprite::of(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    Sprite s;
    if (texture) s.rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s.texture = std::move(texture);
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace rt

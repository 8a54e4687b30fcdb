#pragma once
// The drawing surface of a frame: an SDL renderer (a window's or a software one on a surface)
// with the few primitives the runtime draws with. Positions are screen pixels, lower-left origin.
// One renderer exists at a time; textures upload themselves to it on first use.
#include <SDL.h>

#include "runtime/core/Color.h"
#include "runtime/core/Rect.h"
#include "runtime/core/Vec2.h"

namespace rt {

class Texture;

class Renderer {
public:
    // Takes ownership of the SDL renderer.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* live();  // the renderer that exists now, if any
    SDL_Renderer* sdl() const { return renderer_; }
    long generation() const { return generation_; }
    int width() const;
    int height() const;

    void clear(Color color);
    void fillRect(const Rect& screen, Color color);
    // Part of a texture (source in texture pixels, top-left origin) onto an axis-aligned rectangle.
    void drawTexture(Texture& texture, const Rect& source, const Rect& screen, Color tint);
    // Part of a texture onto any four corners, in the order: lower-left, lower-right, upper-right, upper-left.
    void drawQuad(Texture& texture, const Rect& source, const Vec2 (&corners)[4], Color tint);

private:
    // A quad that is a turned (or mirrored) rectangle, which SDL copies much faster than triangles.
    bool drawRectangleQuad(SDL_Texture* t, const Rect& source, const Vec2 (&corners)[4]);

    float flipY(float y) const { return static_cast<float>(height()) - y; }

    SDL_Renderer* renderer_;
    long generation_;
};

}  // namespace rt

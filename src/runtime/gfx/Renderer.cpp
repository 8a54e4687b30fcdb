#include "runtime/gfx/Renderer.h"

#include "runtime/gfx/Texture.h"

#include <cmath>

namespace rt {

namespace {
Renderer* gLive = nullptr;
long gNextGeneration = 1;

SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), generation_(gNextGeneration++) {
    gLive = this;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// SDL frees the renderer's textures with it; a new generation tells textures to upload again.
Renderer::~Renderer() {
    if (gLive == this) gLive = nullptr;
    SDL_DestroyRenderer(renderer_);
}

Renderer* Renderer::live() { return gLive; }

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer::clear(Color color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Renderer::fillRect(const Rect& screen, Color color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{screen.x, flipY(screen.y + screen.height), screen.width, screen.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::drawTexture(Texture& texture, const Rect& source, const Rect& screen, Color tint) {
    SDL_Texture* t = texture.sdlTexture(*this);
    if (!t) return;
    SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    SDL_FRect dst{screen.x, flipY(screen.y + screen.height), screen.width, screen.height};
    SDL_RenderCopyF(renderer_, t, &src, &dst);
}

void Renderer::drawQuad(Texture& texture, const Rect& source, const Vec2 (&corners)[4], Color tint) {
    SDL_Texture* t = texture.sdlTexture(*this);
    if (!t) return;
    SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    if (drawRectangleQuad(t, source, corners)) return;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    float tw = static_cast<float>(texture.width());
    float th = static_cast<float>(texture.height());
    float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
    float v0 = source.y / th, v1 = (source.y + source.height) / th;
    // Texture rows run top-down: the lower corners take the source's bottom row (v1).
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {corners[i].x, flipY(corners[i].y)};
        v[i].color = c;
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, kIndices, 6);
}

bool Renderer::drawRectangleQuad(SDL_Texture* t, const Rect& source, const Vec2 (&corners)[4]) {
    Vec2 e1 = corners[1] - corners[0];
    Vec2 e2 = corners[3] - corners[0];
    Vec2 opposite = corners[2] - (corners[1] + e2);
    float w = e1.length(), h = e2.length();
    if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
    float dot = e1.x * e2.x + e1.y * e2.y;
    if (std::fabs(dot) > 1e-3f * w * h || opposite.length() > 0.01f) return false;
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    float ccwDegrees = std::atan2(e1.y, e1.x) * 180.0f / 3.14159265f;
    bool mirrored = e1.x * e2.y - e1.y * e2.x < 0;
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    SDL_FRect dst{centre.x - w / 2, flipY(centre.y) - h / 2, w, h};
    if (std::fabs(ccwDegrees) < 1e-3f && !mirrored) {
        SDL_RenderCopyF(renderer_, t, &src, &dst);
        return true;
    }
    // SDL turns clockwise on a top-down screen.
    SDL_RenderCopyExF(renderer_, t, &src, &dst, -ccwDegrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return true;
}

}  // namespace rt

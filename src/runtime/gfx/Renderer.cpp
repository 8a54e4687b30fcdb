/*
 * Fills rectangles and copies tinted textures through SDL, flipping lower-left-origin positions to
 * SDL's top-down ones just before each draw. Upright shapes go through pixelEdges, so they land on
 * whole pixels. A quad is first offered to drawRectangleQuad, which copies it as a turned
 * rectangle, and becomes two triangles when its corners do not form one. The constructor registers
 * the renderer as the live one and gives it a fresh generation number, which textures compare with
 * their own to tell whether their upload still exists.
 */
#include "runtime/gfx/Renderer.h"

#include "runtime/gfx/Texture.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
Renderer* gLive = nullptr;
// Starts at 1 because textures begin with generation 0, which therefore matches no renderer.
long gNextGeneration = 1;

// Clamps each channel to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Halves always round upward, also below zero: -0.5 becomes 0 and 0.5 becomes 1. Rounding away
// from zero would treat edges left of the screen differently from those on it.
int nearestPixel(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// Each edge is rounded to the nearest pixel on its own, so rectangles that share an edge
// share its pixel line: neither a seam nor an overlap between neighbours. Arguments are
// top-down screen positions.
SDL_Rect pixelEdges(float left, float top, float right, float bottom) {
    // The size is the difference of the rounded edges, not a rounded size: 10.4 to 20.6 becomes 10
    // to 21, 11 wide, and a neighbour starting at 20.6 starts at 21.
    const int l = nearestPixel(left), t = nearestPixel(top);
    return {l, t, nearestPixel(right) - l, nearestPixel(bottom) - t};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), generation_(gNextGeneration++) {
    gLive = this;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// SDL frees the renderer's textures with it; a new generation tells textures to upload again.
Renderer::~Renderer() {
    // A renderer created later has already taken the place, and must keep it when this one goes.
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
    // The rectangle's upper edge becomes SDL's top: on a screen 600 high, y 100 with height 50
    // runs from 450 down to 500.
    SDL_Rect r = pixelEdges(screen.x, flipY(screen.y + screen.height), screen.x + screen.width, flipY(screen.y));
    SDL_RenderFillRect(renderer_, &r);
}

void Renderer::drawTexture(Texture& texture, const Rect& source, const Rect& screen, Color tint) {
    SDL_Texture* t = texture.sdlTexture(*this);
    if (!t) return;
    SDL_Color c = toSdl(tint);
    // The modulation stays on the SDL texture between draws, so each draw sets its own tint, white
    // included.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    SDL_Rect dst = pixelEdges(screen.x, flipY(screen.y + screen.height), screen.x + screen.width, flipY(screen.y));
    SDL_RenderCopy(renderer_, t, &src, &dst);
}

void Renderer::drawQuad(Texture& texture, const Rect& source, const Vec2 (&corners)[4], Color tint) {
    SDL_Texture* t = texture.sdlTexture(*this);
    if (!t) return;
    SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    if (drawRectangleQuad(t, source, corners)) return;
    // The triangles carry the tint in their vertex colours, so the texture's own modulation goes
    // back to neutral.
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
    // Both triangles share the diagonal from lower-left to upper-right.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, kIndices, 6);
}

// Returns true when the quad is dealt with, which includes one too thin to see; false leaves the
// drawing to the caller's triangles.
bool Renderer::drawRectangleQuad(SDL_Texture* t, const Rect& source, const Vec2 (&corners)[4]) {
    Vec2 e1 = corners[1] - corners[0];
    Vec2 e2 = corners[3] - corners[0];
    // Zero for a parallelogram, where the fourth corner follows from the other three.
    Vec2 opposite = corners[2] - (corners[1] + e2);
    float w = e1.length(), h = e2.length();
    if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
    float dot = e1.x * e2.x + e1.y * e2.y;
    // Dividing the dot product by w * h gives the cosine of the corner's angle, so the first test
    // accepts about 0.06 degrees off square at any size; the second is in pixels.
    if (std::fabs(dot) > 1e-3f * w * h || opposite.length() > 0.01f) return false;
    // Corners running clockwise mean one mirroring. Two mirrorings cancel out and leave a half
    // turn.
    bool mirrored = e1.x * e2.y - e1.y * e2.x < 0;
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    const SDL_RendererFlip flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::fabs(e1.y) < 1e-3f * w) {
        // Upright or upside down (a turned board): drawn on whole pixels, as its neighbours are.
        const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
        const float top = flipY(std::max(corners[0].y, corners[2].y));
        const float bottom = flipY(std::min(corners[0].y, corners[2].y));
        SDL_Rect dst = pixelEdges(left, top, right, bottom);
        if (e1.x > 0 && !mirrored) {
            SDL_RenderCopy(renderer_, t, &src, &dst);
        } else {
            // A left-right mirrored picture has e1.x below 0 and is mirrored: a half turn plus a
            // vertical flip gives just that.
            SDL_RenderCopyEx(renderer_, t, &src, &dst, e1.x > 0 ? 0 : 180, nullptr, flip);
        }
        return true;
    }
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    float ccwDegrees = std::atan2(e1.y, e1.x) * 180.0f / 3.14159265f;
    // SDL turns the rectangle about its own centre when given no pivot, so the unturned rectangle
    // is laid around the quad's centre.
    SDL_FRect dst{centre.x - w / 2, flipY(centre.y) - h / 2, w, h};
    // SDL turns clockwise on a top-down screen.
    SDL_RenderCopyExF(renderer_, t, &src, &dst, -ccwDegrees, nullptr, flip);
    return true;
}

}  // namespace rt

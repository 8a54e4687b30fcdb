/*
 * Holds the pixels in memory for the texture's whole life and makes the SDL copy when a draw first
 * asks for it. Files and surfaces are converted to one pixel layout on the way in. Because the
 * pixels stay, a texture outlives its renderer: the generation number shows that the copy is gone,
 * and the next draw uploads again.
 */
#include "runtime/gfx/Texture.h"

#include <SDL_image.h>

#include <cstring>

#include "runtime/core/Log.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

// Copies the pixels; the array must hold width * height of them.
std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::uint32_t* rgba) {
    std::vector<std::uint32_t> pixels(rgba, rgba + static_cast<size_t>(width) * height);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint32_t> rgba) {
    if (rgba.size() != static_cast<size_t>(width) * height) {
        Log::error("Texture::fromPixels: " + std::to_string(rgba.size()) + " pixels for " + std::to_string(width) + "x" +
                   std::to_string(height));
        // A wrong count is logged and repaired, since the upload reads width * height pixels:
        // missing ones become transparent, surplus ones are cut off.
        rgba.resize(static_cast<size_t>(width) * height, 0);
    }
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // In this format each pixel is a 32-bit value 0xRRGGBBAA, whatever the source's layout. The
    // conversion makes a new surface, freed below.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!converted) {
        Log::error(std::string("Texture::fromSurface: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<size_t>(converted->w) * converted->h);
    SDL_LockSurface(converted);
    // Copied row by row because a surface's pitch may be longer than its pixels, while the vector
    // has no gaps.
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(pixels.data() + static_cast<size_t>(y) * converted->w,
                    static_cast<const char*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 4);
    }
    SDL_UnlockSurface(converted);
    auto texture = std::make_shared<Texture>(converted->w, converted->h, std::move(pixels));
    SDL_FreeSurface(converted);
    return texture;
}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::error("Texture::load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = fromSurface(s);
    SDL_FreeSurface(s);
    return texture;
}

Texture::Texture(int width, int height, std::vector<std::uint32_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {}

Texture::~Texture() {
    Renderer* r = Renderer::live();
    // A copy from another generation was already freed with its renderer, and destroying it again
    // would free it twice.
    if (uploaded_ && r && r->generation() == uploadedGeneration_) SDL_DestroyTexture(uploaded_);
}

SDL_Texture* Texture::sdlTexture(Renderer& renderer) {
    if (uploaded_ && uploadedGeneration_ == renderer.generation()) return uploaded_;
    // A copy of an earlier generation is forgotten, not destroyed, for the same reason as in the
    // destructor.
    uploaded_ = nullptr;
    // A failed creation is remembered for this renderer, so it is logged once instead of at every
    // draw; a new renderer gets a new try.
    if (width_ <= 0 || height_ <= 0 || failedGeneration_ == renderer.generation()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!t) {
        Log::error(std::string("texture upload failed: ") + SDL_GetError());
        failedGeneration_ = renderer.generation();
        return nullptr;
    }
    // The pitch is in bytes, four for each pixel.
    SDL_UpdateTexture(t, nullptr, pixels_.data(), width_ * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Art is made at a finer resolution than it is shown: texels are blended, not picked.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    uploaded_ = t;
    uploadedGeneration_ = renderer.generation();
    return t;
}

}  // namespace rt

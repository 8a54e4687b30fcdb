#pragma once
// An image in memory (RGBA pixels, 0xRRGGBBAA, rows from the top) that uploads itself once to
// the live renderer and is reused by every sprite and frame that shows it.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Renderer;

class Texture {
public:
    static std::shared_ptr<Texture> fromPixels(int width, int height, const std::uint32_t* rgba);
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint32_t> rgba);
    // Any SDL surface; the surface stays the caller's.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
    // A PNG or other image file; none (logged) when it cannot be read.
    static std::shared_ptr<Texture> load(const std::string& path);

    Texture(int width, int height, std::vector<std::uint32_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // The uploaded copy on the renderer, made on first use.
    SDL_Texture* sdlTexture(Renderer& renderer);

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    SDL_Texture* uploaded_ = nullptr;
    long uploadedGeneration_ = 0;
    long failedGeneration_ = 0;
};

}  // namespace rt

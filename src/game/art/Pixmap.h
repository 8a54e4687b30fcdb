// An image in memory for the runtime to turn into a texture.
// Pixels run row by row from the top-left corner; each is 0xRRGGBBAA in a
// uint32_t with straight (not premultiplied) alpha: SDL_PIXELFORMAT_RGBA8888,
// the packing rt::Texture::fromPixels takes as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgba;

    Pixmap() = default;
    Pixmap(int width, int height, uint32_t fill = 0);

    bool empty() const { return width == 0 || height == 0; }
    uint32_t at(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }
    void set(int x, int y, uint32_t value) { rgba[static_cast<size_t>(y) * width + x] = value; }

    // Draws `src` over this image with its top-left corner at (x, y); parts
    // outside are clipped.
    void blend(const Pixmap& src, int x, int y);

    // A copy of another size, each target pixel the alpha-weighted average of
    // the source area it covers (a box filter, good for shrinking).
    Pixmap resized(int newWidth, int newHeight) const;
};

}  // namespace game

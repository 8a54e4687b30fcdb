/*
 * Builds a sprite from a texture filled with one colour, and names a few colours to fill it with.
 */
#pragma once
// Plain-coloured sprites for drawing tests.
#include <cstdint>
#include <vector>

#include "runtime/gfx/Sprite.h"

// The width is widened before multiplying so the pixel count is computed in size_t.
inline rt::Sprite solidSprite(std::uint32_t rgba, int w = 100, int h = 100, float pixelsPerUnit = 100) {
    return rt::Sprite::of(rt::Texture::fromPixels(w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * h, rgba)),
                          pixelsPerUnit);
}

constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kGreen = 0x00ff00ff;
constexpr std::uint32_t kBlue = 0x0000ffff;
constexpr std::uint32_t kWhite = 0xffffffff;

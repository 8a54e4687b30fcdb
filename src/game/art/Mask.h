// How much of each pixel a shape covers, 0..1: the anti-aliased rasteriser.
#pragma once

#include <cstddef>
#include <vector>

#include "game/art/Path.h"

namespace game {

class Mask {
public:
    Mask(int width, int height);

    // The pixel coverage of `path` (in pixel units), union of its contours:
    // 16 sample rows per pixel, each with exact horizontal coverage.
    static Mask of(const Path& path, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const { return coverage_[static_cast<size_t>(y) * width_ + x]; }
    float& at(int x, int y) { return coverage_[static_cast<size_t>(y) * width_ + x]; }

    // Keeps only what `other` covers too.
    void intersect(const Mask& other);
    // Takes away what `other` covers.
    void subtract(const Mask& other);

private:
    int width_;
    int height_;
    std::vector<float> coverage_;
};

}  // namespace game

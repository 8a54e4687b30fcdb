// A drawing surface: fills and strokes shapes given in design units with a paint,
// anti-aliased and layered source-over, then hands the result out as a Pixmap.
#pragma once

#include <vector>

#include "game/art/Affine.h"
#include "game/art/Mask.h"
#include "game/art/Paint.h"
#include "game/art/Path.h"
#include "game/art/Pixmap.h"

namespace game {

class Canvas {
public:
    // `designToPixels` maps the units shapes and paints are given in to pixels.
    Canvas(int width, int height, Affine designToPixels = {});

    void fill(const Path& shape, const Paint& paint, const Mask* clip = nullptr);
    // `width` in design units; the pen is centred on the contours.
    void stroke(const Path& shape, float width, const Paint& paint, const Mask* clip = nullptr);
    void fillMask(const Mask& coverage, const Paint& paint);

    // The pixel coverage of a shape, to clip later drawing with.
    Mask coverage(const Path& shape) const;

    Pixmap toPixmap() const;

private:
    int width_;
    int height_;
    Affine toPixels_;
    Affine toDesign_;
    std::vector<float> premultiplied_;  // r, g, b, a per pixel
};

}  // namespace game

/*
 * Blends shapes into a float buffer of premultiplied colour and converts it to straight alpha at
 * the end. Shapes arrive in design units: stroke widens a path into a fillable one, fill turns
 * that into a pixel mask, and fillMask lays paint through the mask over what earlier calls left,
 * so call order is stacking order.
 */
#include "game/art/Canvas.h"

#include <algorithm>

namespace game {

Canvas::Canvas(int width, int height, Affine designToPixels)
    : width_(width),
      height_(height),
      toPixels_(designToPixels),
      toDesign_(designToPixels.inverse()),
      premultiplied_(static_cast<size_t>(width) * height * 4, 0.0f) {}

Mask Canvas::coverage(const Path& shape) const { return Mask::of(shape.transformed(toPixels_), width_, height_); }

void Canvas::fill(const Path& shape, const Paint& paint, const Mask* clip) {
    Mask m = coverage(shape);
    if (clip) m.intersect(*clip);
    fillMask(m, paint);
}

void Canvas::stroke(const Path& shape, float width, const Paint& paint, const Mask* clip) {
    fill(shape.stroked(width), paint, clip);
}

void Canvas::fillMask(const Mask& m, const Paint& paint) {
    Color solid = paint.at({});
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float cov = m.at(x, y);
            if (cov <= 0) continue;
            // A varying paint is read at the pixel's centre, mapped back to the design units it is
            // defined in.
            Color c = paint.isSolid() ? solid : paint.at(toDesign_.apply({x + 0.5f, y + 0.5f}));
            float a = c.a * cov;
            float* px = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
            px[0] = c.r * a + px[0] * (1 - a);
            px[1] = c.g * a + px[1] * (1 - a);
            px[2] = c.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        }
    }
}

Pixmap Canvas::toPixmap() const {
    Pixmap out(width_, height_);
    for (size_t i = 0; i < out.rgba.size(); ++i) {
        const float* px = &premultiplied_[i * 4];
        // Pixels with no alpha are skipped, as undoing the premultiplication would divide by zero.
        if (px[3] <= 0) continue;
        out.rgba[i] = Color{px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]}.rgba();
    }
    return out;
}

}  // namespace game

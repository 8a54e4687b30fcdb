#pragma once
// A text label in the world: a line is `size` world units high, centred (or aligned) on the
// object's position. Redrawn into its texture only when its text or on-screen size changes.
#include <string>

#include "runtime/core/Color.h"
#include "runtime/gfx/Drawable.h"
#include "runtime/gfx/TextRaster.h"

namespace rt {

class TextMesh : public Drawable {
public:
    std::string text;
    float size = 0.5f;
    Color color;
    FontStyle style = FontStyle::Regular;
    TextAlign align = TextAlign::Center;

    void draw(Renderer& renderer, const Camera& camera) override;

private:
    TextRaster raster_;
};

}  // namespace rt

#pragma once
// Turns a text into a texture with the DejaVu fonts, again only when the text, style, size or
// wrap width changes. Glyphs are white; the drawing tints them.
#include <memory>
#include <string>

#include "runtime/core/Color.h"
#include "runtime/gfx/FontLibrary.h"
#include "runtime/gfx/Texture.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

class TextRaster {
public:
    // None for an empty text or a missing font. wrapWidth 0 breaks lines only at '\n'.
    Texture* update(const std::string& text, FontStyle style, int pixelSize, int wrapWidth, TextAlign align);
    Texture* texture() const { return texture_.get(); }

    // A coloured text as a texture of its own, for generated art.
    static std::shared_ptr<Texture> render(const std::string& text, FontStyle style, int pixelSize, Color color,
                                           int wrapWidth = 0, TextAlign align = TextAlign::Left);

private:
    std::shared_ptr<Texture> texture_;
    std::string text_;
    FontStyle style_ = FontStyle::Regular;
    int pixelSize_ = 0;
    int wrapWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
};

}  // namespace rt

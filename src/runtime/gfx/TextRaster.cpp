/*
 * Keeps one rendered text and the settings it was made with, and renders again when any of them
 * differs. The static render does the work through SDL_ttf and can also be used alone, without
 * touching the kept state.
 */
#include "runtime/gfx/TextRaster.h"

namespace rt {

namespace {
int wrappedAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

// The raster owns the returned texture; the pointer lasts until a later update renders again.
Texture* TextRaster::update(const std::string& text, FontStyle style, int pixelSize, int wrapWidth, TextAlign align) {
    // A failed render leaves no texture, so the next call tries again even with equal settings.
    if (texture_ && text == text_ && style == style_ && pixelSize == pixelSize_ && wrapWidth == wrapWidth_ &&
        align == align_) {
        return texture_.get();
    }
    text_ = text;
    style_ = style;
    pixelSize_ = pixelSize;
    wrapWidth_ = wrapWidth;
    align_ = align;
    texture_ = render(text, style, pixelSize, Color::white(), wrapWidth, align);
    return texture_.get();
}

std::shared_ptr<Texture> TextRaster::render(const std::string& text, FontStyle style, int pixelSize, Color color,
                                            int wrapWidth, TextAlign align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = FontLibrary::current().font(style, pixelSize);
    if (!font) return nullptr;
    // Alignment is a setting of the font rather than an argument of the render call, so it must be
    // set before each rendering.
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    auto byte = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) return nullptr;
    auto texture = Texture::fromSurface(s);
    // The pixels have been copied into the texture, so the surface can go.
    SDL_FreeSurface(s);
    return texture;
}

}  // namespace rt

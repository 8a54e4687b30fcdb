#pragma once
// The system's DejaVu fonts (Debian fonts-dejavu-core), found at run time and opened once per
// pixel size. The identity's FONT_DIR variable names another folder to look in first.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace rt {

enum class FontStyle { Regular, Bold, Mono };

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& current();  // the running engine's

    // None (reported once) when the font file is missing.
    TTF_Font* font(FontStyle style, int pixelSize);
    // The full path of a font file by name ("DejaVuSans.ttf"), or empty.
    static std::string findFontFile(const std::string& fileName);

private:
    std::map<std::pair<FontStyle, int>, TTF_Font*> fonts_;
    bool reportedMissing_ = false;
};

}  // namespace rt

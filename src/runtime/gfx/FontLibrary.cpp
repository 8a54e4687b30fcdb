/*
 * Finds font files on disk, opens them through SDL_ttf and keeps them by style and pixel size
 * until the library is destroyed. Callers borrow the returned pointers and must not close them.
 */
#include "runtime/gfx/FontLibrary.h"

#include <filesystem>

#include "runtime/core/AppIdentity.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {
const char* fileOf(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return "DejaVuSans-Bold.ttf";
        case FontStyle::Mono: return "DejaVuSansMono.ttf";
        case FontStyle::Regular: break;
    }
    return "DejaVuSans.ttf";
}
}  // namespace

// TTF_Init and TTF_Quit count, so other users of SDL_ttf are not disturbed.
FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) Log::error(std::string("TTF_Init: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit; null entries are remembered failures.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

FontLibrary& FontLibrary::current() { return Engine::current().service<FontLibrary>(); }

std::string FontLibrary::findFontFile(const std::string& fileName) {
    std::vector<std::string> folders;
    // Added first because the search stops at the first folder that has the file.
    if (const char* dir = AppIdentity::current().environment("FONT_DIR")) folders.emplace_back(dir);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/local/share/fonts"});
    for (const auto& folder : folders) {
        std::filesystem::path p = std::filesystem::path(folder) / fileName;
        std::error_code ec;
        // The error_code form returns false for a folder that cannot be read, where the other form
        // would throw.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

TTF_Font* FontLibrary::font(FontStyle style, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(style, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    std::string path = findFontFile(fileOf(style));
    if (!path.empty()) f = TTF_OpenFont(path.c_str(), pixelSize);
    // The flag is shared by all styles and sizes, so only the first failure is logged.
    if (!f && !reportedMissing_) {
        reportedMissing_ = true;
        Log::error(std::string("font ") + fileOf(style) + " not found or unreadable; text is not drawn");
    }
    // Failures are stored too, which saves searching the disk on every call; a font installed
    // later is not picked up for a key that already failed.
    fonts_[key] = f;
    return f;
}

}  // namespace rt

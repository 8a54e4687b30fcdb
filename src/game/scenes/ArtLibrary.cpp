/*
 * Turns the catalogue's pixels and samples into sprites and clips on first request and keeps them
 * for the rest of the process. Pieces and board looks are cached by name; overlays, interface
 * clips and music are each built once as a group. Callers get pointers or references into the
 * cache, which stay valid because unique_ptr holds the entries and nothing here removes or
 * replaces them. The caches are filled without a lock, so calls must not overlap across threads.
 */
#include "game/scenes/ArtLibrary.h"

#include "game/art/ArtCatalogue.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/gfx/Texture.h"

namespace game {

ArtLibrary& ArtLibrary::shared() {
    static ArtLibrary library;
    return library;
}

rt::Sprite ArtLibrary::spriteOf(const Pixmap& pixmap, float pixelsPerUnit) {
    // An empty pixmap gives a default sprite, and no texture is made for it.
    if (pixmap.empty()) return {};
    return rt::Sprite::of(rt::Texture::fromPixels(pixmap.width, pixmap.height, pixmap.rgba), pixelsPerUnit);
}

AudioClipRef ArtLibrary::clipOf(std::string name, const Sound& sound) {
    return std::make_shared<const rt::AudioClip>(std::move(name), sound.samples, sound.sampleRate);
}

const ArtLibrary::PiecesLook* ArtLibrary::pieces(std::string_view name) {
    // The maps compare with std::less<>, so a lookup by string_view builds no temporary string.
    if (auto it = pieces_.find(name); it != pieces_.end()) return it->second.get();
    const PiecesArt* art = ArtCatalogue::shared().piecesSet(name);
    // A miss is not cached: an unknown name asks the catalogue again each time.
    if (!art) return nullptr;
    auto look = std::make_unique<PiecesLook>();
    // The look has room for 12 sprites, so the art must not bring more. Positions are carried over
    // unchanged.
    for (size_t i = 0; i < art->sprites.size(); ++i) look->sprites[i] = spriteOf(art->sprites[i], kPixelsPerUnit);
    look->scaling = art->scaling;
    look->yOffset = art->yOffset;
    const PieceSounds& s = art->sounds;
    // Clip names carry the set's name: art named "Wood" gives "Wood.moveSound".
    const std::string prefix = art->name + ".";
    look->moveSound = clipOf(prefix + "moveSound", s.moveSound);
    look->checkSound = clipOf(prefix + "checkSound", s.checkSound);
    look->winSound = clipOf(prefix + "winSound", s.winSound);
    look->loseSound = clipOf(prefix + "loseSound", s.loseSound);
    look->pickPieceSound = clipOf(prefix + "pickPieceSound", s.pickPieceSound);
    look->dropPieceSound = clipOf(prefix + "dropPieceSound", s.dropPieceSound);
    look->computerDoneMovingSound = clipOf(prefix + "computerDoneMovingSound", s.computerDoneMovingSound);
    look->computerDoneThinkingSound = clipOf(prefix + "computerDoneThinkingSound", s.computerDoneThinkingSound);
    look->attackSound = clipOf(prefix + "attackSound", s.attackSound);
    return pieces_.emplace(std::string(name), std::move(look)).first->second.get();
}

const ArtLibrary::BoardLook* ArtLibrary::board(std::string_view name) {
    if (auto it = boards_.find(name); it != boards_.end()) return it->second.get();
    const BoardArt* art = ArtCatalogue::shared().boardSet(name);
    if (!art) return nullptr;
    auto look = std::make_unique<BoardLook>();
    for (const Pixmap& tile : art->sprites) look->sprites.push_back(spriteOf(tile, kPixelsPerUnit));
    // The border has its own resolution. As a square is one world unit, its pixels per square
    // serve as pixels per unit, which keeps the frame in scale with the tiles.
    look->border = spriteOf(art->border, ArtCatalogue::kBorderPixelsPerSquare);
    look->scaling = art->scaling;
    return boards_.emplace(std::string(name), std::move(look)).first->second.get();
}

const ArtLibrary::Overlays& ArtLibrary::overlays() {
    if (!overlays_) {
        const OverlayArt& art = ArtCatalogue::shared().overlays();
        // Filled by position in the order the struct declares its members. They share one type, so
        // swapped entries would still compile; the same goes for the clips and the music below.
        overlays_ = std::make_unique<Overlays>(Overlays{
            spriteOf(art.lastMove, kPixelsPerUnit), spriteOf(art.legalTarget, kPixelsPerUnit),
            spriteOf(art.selected, kPixelsPerUnit), spriteOf(art.check, kPixelsPerUnit),
            spriteOf(art.particle, kPixelsPerUnit)});
    }
    return *overlays_;
}

const ArtLibrary::InterfaceClips& ArtLibrary::interfaceClips() {
    if (!interfaceClips_) {
        const UiSounds& s = ArtCatalogue::shared().interfaceSounds();
        interfaceClips_ = std::make_unique<InterfaceClips>(InterfaceClips{
            clipOf("buttonClickSound", s.buttonClickSound), clipOf("popupOpenSound", s.popupOpenSound),
            clipOf("menuSlidingSound", s.menuSlidingSound), clipOf("winGameSound", s.winGameSound),
            clipOf("kingCapturedSound", s.kingCapturedSound)});
    }
    return *interfaceClips_;
}

const ArtLibrary::Music& ArtLibrary::music() {
    if (!music_) {
        ArtCatalogue& art = ArtCatalogue::shared();
        music_ = std::make_unique<Music>(
            Music{clipOf("titleTheme", art.titleMusic()), clipOf("gameTheme", art.gameMusic())});
    }
    return *music_;
}

}  // namespace game

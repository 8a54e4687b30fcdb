/*
 * Turns tables of named looks into finished piece and board sets, and keeps each result for the
 * life of the catalogue. A request takes the mutex, looks in the map or slot, and only on a miss
 * paints or composes the item, so the lock is held through the whole job and other callers wait.
 * The makers run under that lock and it is not recursive, so nothing they call may ask the
 * catalogue for an item. The name lists come from the same tables without locking or painting.
 */
#include "game/art/ArtCatalogue.h"

#include <algorithm>
#include <functional>

#include "game/art/BoardPainter.h"
#include "game/art/FlatShapes.h"
#include "game/art/MusicComposer.h"
#include "game/art/OverlayPainter.h"
#include "game/art/Parallel.h"
#include "game/art/PiecePainter.h"
#include "game/art/SoundEffects.h"
#include "game/art/StauntonShapes.h"

namespace game {

namespace {

// One row of the pieces table. The shapes field is a function, so sets may share outlines and
// differ in style and sounds, as the Basic and Glossy ones do with StauntonShapes::of.
struct PiecesLook {
    const char* name;
    PieceDrawing (*shapes)(PieceKind);
    PieceStyle white;
    PieceStyle black;
    SoundPalette sounds;
};

struct BoardLook {
    const char* name;
    SurfaceLook dark;
    SurfaceLook light;
    bool tiled;  // 64 tiles, each its own cut of the material; else two sprites
    SurfaceLook frame;
};

using Kind = SurfaceLook::Kind;

const std::vector<PiecesLook>& piecesLooks() {
    static const std::vector<PiecesLook> looks{
        {"PiecesImageSetBasic", StauntonShapes::of,
         {.light = Color::hex(0xF8F1DE), .dark = Color::hex(0xD2BF98), .outline = Color::hex(0x2A211A),
          .outlineWidth = 6, .detailWidth = 3.2f},
         {.light = Color::hex(0x4D4743), .dark = Color::hex(0x1C1917), .outline = Color::hex(0xE6DCCA),
          .outlineWidth = 5, .detailWidth = 3.2f, .edge = Color::hex(0x1C1917), .edgeWidth = 1.2f},
         {.knockHz = 620, .knock = {{1, 1, 38}, {2.32f, 0.5f, 60}, {4.1f, 0.25f, 90}}, .clickHz = 2500,
          .clickLevel = 0.6f, .bell = {{1, 1, 2.5f}, {2, 0.35f, 4}, {3, 0.12f, 6}}}},
        {"PiecesImageSetFlat", FlatShapes::of,
         {.light = Color::hex(0xFFFFFF), .dark = Color::hex(0xFFFFFF), .outline = Color::hex(0x34424C),
          .outlineWidth = 5, .detailWidth = 4, .rounded = false},
         {.light = Color::hex(0x34424C), .dark = Color::hex(0x34424C), .outline = Color::hex(0xF4F6F7),
          .outlineWidth = 4.5f, .detailWidth = 4, .edge = Color::hex(0x1B2328), .edgeWidth = 1.2f,
          .rounded = false},
         {.knockHz = 420, .knock = {{1, 1, 30}, {2, 0.25f, 50}}, .clickHz = 1500, .clickLevel = 0.25f,
          .bell = {{1, 1, 2}, {2, 0.15f, 3}}}},
        {"PiecesImageSetGlossy", StauntonShapes::of,
         {.light = Color::hex(0xFBF7EE), .dark = Color::hex(0xB4AC9F), .outline = Color::hex(0x35302B),
          .outlineWidth = 6, .detailWidth = 3.2f, .gloss = 0.9f},
         {.light = Color::hex(0x465062), .dark = Color::hex(0x0A0C10), .outline = Color::hex(0xC9D2E0),
          .outlineWidth = 5, .detailWidth = 3.2f, .edge = Color::hex(0x0A0C10), .edgeWidth = 1.2f,
          .gloss = 0.5f},
         {.knockHz = 1250, .knock = {{1, 1, 25}, {2.7f, 0.5f, 35}, {5.2f, 0.25f, 45}}, .clickHz = 5000,
          .clickLevel = 0.35f, .bell = {{1, 1, 1.8f}, {2.76f, 0.45f, 3}, {5.4f, 0.2f, 4.5f}, {8.9f, 0.08f, 6}}}},
    };
    return looks;
}

// Order matters twice: it is the order of boardSetNames, and boardSet derives the seed from a
// row's position, so inserting a row changes how the later boards are painted.
const std::vector<BoardLook>& boardLooks() {
    static const std::vector<BoardLook> looks{
        {"BoardImageSetBasic", {Kind::Plain, Color::hex(0x7B9C5C)}, {Kind::Plain, Color::hex(0xEFEBD3)}, false,
         {Kind::Wood, Color::hex(0x5A4632), Color::hex(0x3E2F21)}},
        {"BoardImageSetSlate", {Kind::Plain, Color::hex(0x7F97A8)}, {Kind::Plain, Color::hex(0xDDE3E8)}, false,
         {Kind::Plain, Color::hex(0x45535E)}},
        {"BoardImageSetWood", {Kind::Wood, Color::hex(0xA8703F), Color::hex(0x6E4222)},
         {Kind::Wood, Color::hex(0xE9CC98), Color::hex(0xC9A26A)}, true,
         {Kind::Wood, Color::hex(0x5C3A1E), Color::hex(0x3A2311)}},
        {"BoardImageSetMarble", {Kind::Marble, Color::hex(0x5E7A6C), Color::hex(0xB9CCC1)},
         {Kind::Marble, Color::hex(0xECE9E3), Color::hex(0x9C978F)}, true,
         {Kind::Marble, Color::hex(0x39443F), Color::hex(0x6B7A72)}},
    };
    return looks;
}

// Sprite index → piece, in the board's order.
constexpr PieceKind kSpriteKinds[12] = {PieceKind::King,   PieceKind::Queen,  PieceKind::Bishop, PieceKind::Knight,
                                        PieceKind::Rook,   PieceKind::Pawn,   PieceKind::Pawn,   PieceKind::Rook,
                                        PieceKind::Knight, PieceKind::Bishop, PieceKind::Queen,  PieceKind::King};

// Jobs write to separate sprites or to sounds, so they need no lock between them. They hold
// references to look and art, so the loop has to finish before the return.
std::unique_ptr<PiecesArt> makePieces(const PiecesLook& look) {
    auto art = std::make_unique<PiecesArt>();
    art->name = look.name;
    // Twelve sprites and the clips, each on its own.
    forEachInParallel(13, [&](size_t i) {
        if (i == 12) {
            art->sounds = SoundEffects::forPieces(look.sounds);
            return;
        }
        // The first six sprites are black and the last six white: with kSpriteKinds, 3 is a black
        // knight and 8 a white one.
        const PieceStyle& style = i < 6 ? look.black : look.white;
        art->sprites[i] = PiecePainter::paint(look.shapes(kSpriteKinds[i]), style, ArtCatalogue::kPixelsPerSquare);
    });
    return art;
}

std::unique_ptr<BoardArt> makeBoard(const BoardLook& look, uint32_t seed) {
    auto art = std::make_unique<BoardArt>();
    art->name = look.name;
    int size = ArtCatalogue::kPixelsPerSquare;
    size_t squares = look.tiled ? 64 : 2;
    // Sized before the jobs start, because growing the vector while they write would move the
    // sprites under them.
    art->sprites.resize(squares);
    // The squares and the frame, each on its own; the frame is the largest, so it goes first.
    forEachInParallel(squares + 1, [&](size_t job) {
        if (job == 0) {
            art->border =
                BoardPainter::frame(look.frame, ArtCatalogue::kBorderPixelsPerSquare, ArtCatalogue::kBorderSquares);
            return;
        }
        size_t i = job - 1;
        // Sprite 0 is dark: with 64 tiles every square whose row + column is even, with two the first.
        bool dark = look.tiled ? (i / 8 + i % 8) % 2 == 0 : i == 0;
        // An untiled board uses one seed for both sprites. A tiled one gives each square its own,
        // and since i stays below 131 the ranges of two boards cannot overlap: seed 3 covers 393
        // to 456, seed 4 starts at 524.
        uint32_t tileSeed = look.tiled ? seed * 131 + static_cast<uint32_t>(i) : seed;
        art->sprites[i] = BoardPainter::square(dark ? look.dark : look.light, size, tileSeed);
    });
    return art;
}

// The caller must hold the mutex, since testing and filling the slot are separate steps. If make
// throws, the slot stays empty and the next call tries again.
template <class T, class Make>
const T& once(std::unique_ptr<T>& slot, Make make) {
    if (!slot) slot = std::make_unique<T>(make());
    return *slot;
}

}  // namespace

ArtCatalogue& ArtCatalogue::shared() {
    static ArtCatalogue catalogue;
    return catalogue;
}

// Derived from the looks, so each name listed here is one that piecesSet can find.
const std::vector<std::string>& ArtCatalogue::piecesSetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const PiecesLook& look : piecesLooks()) n.emplace_back(look.name);
        return n;
    }();
    return names;
}

const std::vector<std::string>& ArtCatalogue::boardSetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const BoardLook& look : boardLooks()) n.emplace_back(look.name);
        return n;
    }();
    return names;
}

// Returned pointers stay valid as long as the catalogue: entries are never removed, and a set sits
// behind a unique_ptr, so adding others does not move it. An unknown name gives nullptr and leaves
// the map unchanged.
const PiecesArt* ArtCatalogue::piecesSet(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = pieces_.find(name); it != pieces_.end()) return it->second.get();
    const auto& looks = piecesLooks();
    auto look = std::find_if(looks.begin(), looks.end(), [&](const PiecesLook& l) { return l.name == name; });
    if (look == looks.end()) return nullptr;
    return pieces_.emplace(std::string(name), makePieces(*look)).first->second.get();
}

const BoardArt* ArtCatalogue::boardSet(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = boards_.find(name); it != boards_.end()) return it->second.get();
    const auto& looks = boardLooks();
    auto look = std::find_if(looks.begin(), looks.end(), [&](const BoardLook& l) { return l.name == name; });
    if (look == looks.end()) return nullptr;
    // Positions count from 1, so the first board has seed 1 and the third, BoardImageSetWood, seed
    // 3.
    auto seed = static_cast<uint32_t>(look - looks.begin() + 1);
    return boards_.emplace(std::string(name), makeBoard(*look, seed)).first->second.get();
}

const OverlayArt& ArtCatalogue::overlays() {
    std::lock_guard lock(mutex_);
    return once(overlays_, [] {
        int size = kPixelsPerSquare;
        return OverlayArt{OverlayPainter::lastMove(size), OverlayPainter::legalTarget(size),
                          OverlayPainter::selected(size), OverlayPainter::check(size), OverlayPainter::particle(32)};
    });
}

const UiSounds& ArtCatalogue::interfaceSounds() {
    std::lock_guard lock(mutex_);
    // The function itself is passed, not its result, so nothing is generated when the slot is
    // already full.
    return once(interfaceSounds_, SoundEffects::forInterface);
}

// Title and game music have separate slots, so asking for one does not compose the other.
const Sound& ArtCatalogue::titleMusic() {
    std::lock_guard lock(mutex_);
    return once(titleMusic_, MusicComposer::titleTheme);
}

const Sound& ArtCatalogue::gameMusic() {
    std::lock_guard lock(mutex_);
    return once(gameMusic_, MusicComposer::gameTheme);
}

}  // namespace game

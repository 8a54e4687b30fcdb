// Every generated set of the game by object name, with the overlays, interface
// clips and music. Each item is made the first time it is asked for and kept;
// the catalogue may be used from several threads.
//
// The runtime takes the items as they are: a Pixmap's pixels go straight to
// rt::Texture::fromPixels(width, height, rgba.data()), shown with
// rt::Sprite::of(texture, kPixelsPerSquare) so a sprite spans one square, and a
// Sound's samples to rt::AudioClip(name, samples, sampleRate).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/art/BoardArt.h"
#include "game/art/OverlayArt.h"
#include "game/art/PiecesArt.h"
#include "game/art/Sound.h"
#include "game/art/UiSounds.h"

namespace game {

class ArtCatalogue {
public:
    static constexpr int kPixelsPerSquare = 128;       // piece, square and square-mark sprites are this wide
    static constexpr int kBorderPixelsPerSquare = 64;  // the frame, being large, at half that density
    static constexpr float kBorderSquares = 0.4f;      // frame width on each side of the board

    // The process-wide catalogue.
    static ArtCatalogue& shared();

    // In the order a player is offered them; the first is the default.
    static const std::vector<std::string>& piecesSetNames();
    static const std::vector<std::string>& boardSetNames();

    // None for a name that is not in the catalogue.
    const PiecesArt* piecesSet(std::string_view name);
    const BoardArt* boardSet(std::string_view name);

    const OverlayArt& overlays();
    const UiSounds& interfaceSounds();
    const Sound& titleMusic();
    const Sound& gameMusic();

private:
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<PiecesArt>, std::less<>> pieces_;
    std::map<std::string, std::unique_ptr<BoardArt>, std::less<>> boards_;
    std::unique_ptr<OverlayArt> overlays_;
    std::unique_ptr<UiSounds> interfaceSounds_;
    std::unique_ptr<Sound> titleMusic_;
    std::unique_ptr<Sound> gameMusic_;
};

}  // namespace game

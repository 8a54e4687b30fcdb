#pragma once
// The generated art as the runtime draws and plays it: sprites and clips made from
// the art catalogue once per process and kept, so every scene shares them.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/PooledAudioSource.h"
#include "runtime/gfx/Sprite.h"

namespace game {

struct Pixmap;
struct Sound;

class ArtLibrary {
public:
    struct PiecesLook {
        std::array<rt::Sprite, 12> sprites;  // in the order of a pieces set
        float scaling = 1;
        float yOffset = 0;
        AudioClipRef moveSound, checkSound, winSound, loseSound, pickPieceSound, dropPieceSound,
            computerDoneMovingSound, computerDoneThinkingSound, attackSound;
    };
    struct BoardLook {
        std::vector<rt::Sprite> sprites;  // two colours or 64 tiles
        rt::Sprite border;                // the frame, centred on the board
        float scaling = 1;
    };
    struct Overlays {
        rt::Sprite lastMove, legalTarget, selected, check, particle;
    };
    struct InterfaceClips {
        AudioClipRef buttonClickSound, popupOpenSound, menuSlidingSound, winGameSound, kingCapturedSound;
    };
    struct Music {
        AudioClipRef titleTheme, gameTheme;
    };

    // A square is one world unit.
    static constexpr float kPixelsPerUnit = 128;

    static ArtLibrary& shared();

    // None for a name the art catalogue does not know.
    const PiecesLook* pieces(std::string_view name);
    const BoardLook* board(std::string_view name);
    const Overlays& overlays();
    const InterfaceClips& interfaceClips();
    const Music& music();

    static rt::Sprite spriteOf(const Pixmap& pixmap, float pixelsPerUnit);
    static AudioClipRef clipOf(std::string name, const Sound& sound);

private:
    std::map<std::string, std::unique_ptr<PiecesLook>, std::less<>> pieces_;
    std::map<std::string, std::unique_ptr<BoardLook>, std::less<>> boards_;
    std::unique_ptr<Overlays> overlays_;
    std::unique_ptr<InterfaceClips> interfaceClips_;
    std::unique_ptr<Music> music_;
};

}  // namespace game

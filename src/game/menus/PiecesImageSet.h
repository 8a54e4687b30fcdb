#pragma once
// One selectable look of the pieces with the sounds the board plays for it;
// the set is known by its object name.
#include <memory>
#include <vector>

#include "runtime/core/Component.h"

namespace rt {
class AudioClip;
struct Sprite;
}

namespace game {

class PiecesImageSet : public rt::Component {
public:
    std::shared_ptr<const rt::AudioClip> moveSound;
    std::shared_ptr<const rt::AudioClip> checkSound;
    std::shared_ptr<const rt::AudioClip> winSound;
    std::shared_ptr<const rt::AudioClip> loseSound;
    std::shared_ptr<const rt::AudioClip> pickPieceSound;
    std::shared_ptr<const rt::AudioClip> dropPieceSound;
    std::shared_ptr<const rt::AudioClip> computerDoneMovingSound;
    std::shared_ptr<const rt::AudioClip> computerDoneThinkingSound;
    std::shared_ptr<const rt::AudioClip> attackSound;
    // 0 black king, 1 black queen, 2 black bishop, 3 black knight, 4 black rook, 5 black pawn,
    // 6 white pawn, 7 white rook, 8 white knight, 9 white bishop, 10 white queen, 11 white king.
    std::vector<const rt::Sprite*> sprites;
    float scaling = 1;
    float yOffset = 0;
};

}  // namespace game

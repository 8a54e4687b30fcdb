/*
 * Maps a square to its sprite: row 2, column 3 gives 10 of 64, or 1 of two.
 */
#include "game/art/BoardArt.h"

namespace game {

const Pixmap& BoardArt::spriteFor(int rowNumber, int colNumber) const {
    if (sprites.size() >= 3) return sprites[static_cast<size_t>((rowNumber - 1) * 8 + (colNumber - 1))];
    return sprites[(rowNumber + colNumber) % 2 == 0 ? 0 : 1];
}

}  // namespace game

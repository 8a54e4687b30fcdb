/*
 * Picks the line for colour and screen shape, then steps along it: index 2 stands at first plus
 * twice along.
 */
#include "game/table/CapturedPiecesLayout.h"

namespace game {

rt::Vec3 CapturedPiecesLayout::place(bool white, int index, bool wide) const {
    const Line& line = wide ? (white ? whiteWide : blackWide) : (white ? whiteUpright : blackUpright);
    return line.first + line.along * static_cast<float>(index);
}

}  // namespace game

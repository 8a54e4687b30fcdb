/*
 * Pairs each entry of a generated target list with its positional gain, in two vectors that share
 * their indexes. Markers are kept in place with a gain of 0. The constructor sets from and type
 * before its loop, because the gain lookup reads both.
 */
#include "chess/rules/cgMoveSet.h"

#include <cstddef>

#include "chess/rules/cgValueModifiers.h"

namespace chess {

cgMoveSet::cgMoveSet(const std::vector<int>& movesp, uint8_t fromp, int8_t typesp) : from(fromp), type(typesp) {
    moves.reserve(movesp.size());
    positionalValues.reserve(movesp.size());
    for (int entry : movesp) {
        moves.push_back(static_cast<int16_t>(entry));
        positionalValues.push_back(_findPositionalValueAt(entry));
    }
}

int8_t cgMoveSet::_findPositionalValueAt(int at) const {
    if (at < 0) return 0;
    const std::vector<int8_t>* table = nullptr;
    switch (type) {
        case 1:
        case -1: table = &cgValueModifiers::Positions_Pawn; break;
        case 2: table = &cgValueModifiers::Positions_Rook; break;
        case 3: table = &cgValueModifiers::Positions_Knight; break;
        case 4: table = &cgValueModifiers::Positions_Bishop; break;
        case 5: table = &cgValueModifiers::Positions_Queen; break;
        default: return 0;
    }
    auto entry = [table](size_t index) { return index < table->size() ? (*table)[index] : int8_t{0}; };
    // The gain is the target's table value less the origin's: moving from a square worth 5 to one
    // worth 20 gives 15. An index past the end of the table counts as 0.
    return static_cast<int8_t>(entry(static_cast<size_t>(at)) - entry(from));
}

}  // namespace chess

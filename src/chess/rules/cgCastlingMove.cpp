/*
 * Builds a castling move on top of the king's move and duplicates it as its own type, leaving the
 * base class's other fields to copyFieldsTo.
 */
#include "chess/rules/cgCastlingMove.h"

namespace chess {

cgCastlingMove::cgCastlingMove(uint8_t fromp, uint8_t top, int8_t posVal, uint8_t s_from, uint8_t s_to)
    : cgSimpleMove(fromp, top, posVal), secondFrom(s_from), secondTo(s_to) {}

cgMovePtr cgCastlingMove::duplicate() const {
    auto copy = std::make_shared<cgCastlingMove>(from, to, positionalVal, secondFrom, secondTo);
    copyFieldsTo(*copy);
    return copy;
}

}  // namespace chess

/*
 * Builds an en passant capture and duplicates it as its own type, so that attackingSquare survives
 * a copy made through the base class.
 */
#include "chess/rules/cgEnPassantMove.h"

namespace chess {

cgEnPassantMove::cgEnPassantMove(uint8_t fromp, uint8_t tomp, int8_t posval, uint8_t attackSquare)
    : cgSimpleMove(fromp, tomp, posval), attackingSquare(attackSquare) {}

cgMovePtr cgEnPassantMove::duplicate() const {
    auto copy = std::make_shared<cgEnPassantMove>(from, to, positionalVal, attackingSquare);
    copyFieldsTo(*copy);
    return copy;
}

}  // namespace chess

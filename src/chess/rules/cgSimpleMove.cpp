/*
 * The constructor sets the squares and positional value; duplicate passes those through it again,
 * then copyFieldsTo carries over the fields that otherwise start at their defaults.
 */
#include "chess/rules/cgSimpleMove.h"

namespace chess {

cgSimpleMove::cgSimpleMove(uint8_t fromp, uint8_t top, int8_t posVal)
    : from(fromp), to(top), positionalVal(posVal) {}

cgMovePtr cgSimpleMove::duplicate() const {
    auto copy = std::make_shared<cgSimpleMove>(from, to, positionalVal);
    copyFieldsTo(*copy);
    return copy;
}

void cgSimpleMove::copyFieldsTo(cgSimpleMove& copy) const {
    copy.capturedType = capturedType;
    copy.val = val;
    copy.bestResponse = bestResponse;
    copy.queened = queened;
}

}  // namespace chess

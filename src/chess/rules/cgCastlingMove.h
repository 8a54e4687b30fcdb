#pragma once
// Castling: the king's move (from, to) plus the rook's (secondFrom, secondTo).
#include "chess/rules/cgSimpleMove.h"

namespace chess {

class cgCastlingMove : public cgSimpleMove {
public:
    cgCastlingMove(uint8_t fromp, uint8_t top, int8_t posVal, uint8_t s_from, uint8_t s_to);

    cgMovePtr duplicate() const override;

    uint8_t secondFrom;
    uint8_t secondTo;
};

}  // namespace chess

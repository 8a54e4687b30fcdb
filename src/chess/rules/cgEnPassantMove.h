#pragma once
// The pawn capture whose victim stands beside the destination, on attackingSquare.
#include "chess/rules/cgSimpleMove.h"

namespace chess {

class cgEnPassantMove : public cgSimpleMove {
public:
    cgEnPassantMove(uint8_t fromp, uint8_t tomp, int8_t posval, uint8_t attackSquare);

    cgMovePtr duplicate() const override;

    uint8_t attackingSquare;
};

}  // namespace chess

#pragma once
// The fast path's move record: 8 bytes, kept by value in fixed buffers. It
// carries the same fields the board reads and writes in a cgSimpleMove.
#include <cstdint>

namespace chess {

struct FastMove {
    enum Kind : uint8_t { Simple, Castling, EnPassant };

    uint8_t from = 0;
    uint8_t to = 0;
    int8_t positionalVal = 0;
    Kind kind = Simple;
    uint8_t secondFrom = 0;  // castling: the rook's origin; en passant: attackingSquare
    uint8_t secondTo = 0;    // castling: the rook's destination
    int8_t capturedType = 0;
    bool queened = false;
};

}  // namespace chess

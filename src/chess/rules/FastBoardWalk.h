#pragma once
// FastBoard's walk of one move set against the squares, for the boards
// walked set by set (those kept as bitboards copy their moves, FastBoardBitboards.cpp).
#include "chess/rules/FastBoard.h"
#include "chess/rules/MoveTables.h"

namespace chess {

// Walks one move set against the squares exactly as cgBoard::_removeIllegalMoves
// does, handing each pseudo-legal move to the sink together with the start of
// the ray it lies on (for sliding pieces).
template <class Sink>
void FastBoard::walkSet(int8_t piece, uint8_t from, Sink& sink) const {
    const int slot = MoveTables::slotFor(piece);
    const MoveTables::View& set = _tables->view(slot, from);
    const int16_t* entry = set.entries;
    const int8_t* value = set.values;
    const int length = set.length;
    const int8_t* sq = _squares.data();

    if (slot == Piece::Knight || slot == Piece::King) {
        for (int i = 0; i < length; ++i) {
            const auto to = static_cast<uint8_t>(entry[i]);
            const int8_t t = sq[to];
            if (t == 0) {
                sink.quiet(from, to, value[i]);
            } else if (!sameColour(t, piece)) {
                sink.capture(from, to, t, nullptr);
            }
        }
        return;
    }
    if (slot >= 2) {
        const int16_t* rayStart = entry;
        for (int i = 0; i < length; ++i) {
            const int m = entry[i];
            if (m == kRayEnd) {
                rayStart = entry + i + 1;
                continue;
            }
            const auto to = static_cast<uint8_t>(m);
            const int8_t t = sq[to];
            if (t == 0) {
                sink.quiet(from, to, value[i]);
                continue;
            }
            if (!sameColour(t, piece)) sink.capture(from, to, t, rayStart);
            while (entry[i + 1] != kRayEnd) ++i;  // the rest of a blocked ray
        }
        return;
    }
    // Pawns: forward steps (blocked by any piece), then -2, then capture-only targets.
    bool open = true;
    int i = 0;
    for (; i < length && entry[i] != kPawnCapturesNext; ++i) {
        const int m = entry[i];
        if (m == kRayEnd) {
            open = true;
            continue;
        }
        if (!open) continue;
        const auto to = static_cast<uint8_t>(m);
        if (sq[to] == 0) {
            sink.quiet(from, to, value[i]);
        } else {
            open = false;
        }
    }
    for (++i; i < length; ++i) {
        const auto to = static_cast<uint8_t>(entry[i]);
        const int8_t t = sq[to];
        if (t != 0) {
            if (!sameColour(t, piece)) sink.capture(from, to, t, nullptr);
        } else if (to == _enPassantSquare) {
            sink.enPassant(from, to, _enPassantCapturesOn);
        }
    }
}

}  // namespace chess

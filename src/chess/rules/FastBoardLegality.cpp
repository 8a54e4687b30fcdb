// FastBoard's strict legality: a king move is played and the replies looked
// at, as cgBoard's verifyLegality does, after a quick attack test.
#include <cstdlib>

#include "chess/rules/FastBoard.h"

namespace chess {

// Whether a piece of `side` has a pseudo-legal move onto `target` (which holds
// a piece of the other side). Looked up from the target: every move set is
// symmetric (a piece on a reaches b exactly when the same kind on b reaches a,
// through the same squares), and for pawns the other colour's capture targets
// are the squares a pawn would capture from.
bool FastBoard::attacks(bool side, uint8_t target) const {
    if (_bitboards) return attacksBitboards(side, target);
    const int8_t sign = side ? 1 : -1;
    const int8_t* sq = _squares.data();
    auto any = [&](int slot, int8_t code) {
        const int16_t* entry = _tables->entries(slot, target);
        const int length = _tables->length(slot, target);
        for (int i = 0; i < length; ++i) {
            if (sq[static_cast<uint8_t>(entry[i])] == code) return true;
        }
        return false;
    };
    if (any(Piece::Knight, pieceOf(side, Piece::Knight)) || any(Piece::King, pieceOf(side, Piece::King))) return true;
    {
        const int slot = side ? 0 : 1;  // the other colour's pawn set from the target
        const int16_t* entry = _tables->entries(slot, target);
        const int length = _tables->length(slot, target);
        for (int i = _tables->captureStart(slot, target); i < length; ++i) {
            if (sq[static_cast<uint8_t>(entry[i])] == sign) return true;
        }
    }
    auto slides = [&](int slot, int8_t kind) {
        const int16_t* entry = _tables->entries(slot, target);
        const int length = _tables->length(slot, target);
        const auto queen = static_cast<int8_t>(Piece::Queen * sign);
        const auto piece = static_cast<int8_t>(kind * sign);
        for (int i = 0; i < length; ++i) {
            if (entry[i] == kRayEnd) continue;
            const int8_t t = sq[static_cast<uint8_t>(entry[i])];
            if (t == 0) continue;
            if (t == piece || t == queen) return true;
            while (entry[i + 1] != kRayEnd) ++i;
        }
        return false;
    };
    return slides(Piece::Rook, Piece::Rook) || slides(Piece::Bishop, Piece::Bishop);
}

bool FastBoard::verifyLegality(FastMove& testMove) {
    if (testMove.to == _illegalCellIndex) return false;
    if (testMove.from >= _squares.size() || kindOf(_squares[testMove.from]) != Piece::King) return true;
    move(testMove);
    const bool replier = _whiteTurnToMove;
    bool attacked = false;
    // Filters only remove replies, so without a pseudo-legal capture of the
    // king there is nothing more to look at.
    if (testMove.to < _squares.size() && attacks(replier, testMove.to)) {
        const int count = findLegalMoves(replier, _replies.data());
        for (int i = 0; i < count && !attacked; ++i) attacked = _replies[i].to == testMove.to;
    }
    revert();
    return !attacked;
}

int FastBoard::findStrictLegalMoves(bool asWhite, FastMove* out) {
    const int count = findLegalMoves(asWhite, out);
    // cgBoard verifies from the last entry to the first; each verification is
    // independent of the others, so the order does not show here.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (verifyLegality(out[i])) out[kept++] = out[i];
    }
    return kept;
}

int FastBoard::countStrictLegalMoves(bool asWhite) {
    const int count = generate(asWhite, _scratch.data(), false);
    int legal = 0;
    for (int i = 0; i < count; ++i) legal += verifyLegality(_scratch[i]) ? 1 : 0;
    return legal;
}

bool FastBoard::isChecked(bool asWhite) {
    const int count = findLegalMoves(!asWhite, _replies.data());
    for (int i = 0; i < count; ++i) {
        const FastMove& m = _replies[i];
        if (m.from == _illegalCellIndex && m.to == _illegalCellIndex) continue;
        if (m.to < _squares.size() && kindOf(_squares[m.to]) == Piece::King) return true;
    }
    return false;
}

}  // namespace chess

// Making and taking back moves on a FastBoard, as cgBoard::move and
// cgBoard::revert: the squares, the bitboards or occupied sets, the en passant
// square, the castling counters and flags.
#include <cassert>
#include <cstdlib>

#include "chess/rules/FastBoard.h"

namespace chess {

void FastBoard::move(FastMove& m) {
    ++_moveCount;
    ++_changes;
    const uint8_t enPassantSquare = _enPassantSquare;
    const uint8_t enPassantCapturesOn = _enPassantCapturesOn;
    const size_t n = _squareCount;
    bool stepped = false;
    if (m.to != _illegalCellIndex && m.to < n && m.from < n) {
        stepped = _bitboards && m.kind == FastMove::Simple && m.from != m.to && _squares[m.from] != 0;
        if (stepped) {
            stepBitboards(m);
        } else {
            moveSquares(m);
            findEnPassant(m.from, m.to);
        }
        _whiteTurnToMove = !_whiteTurnToMove;
    } else {
        findEnPassant(m.from, m.to);
    }
    _history.push_back(Played{m, enPassantSquare, enPassantCapturesOn, stepped});
}

void FastBoard::revert() {
    assert(!_history.empty() && "revert() of a move not played on this board");
    if (_history.empty()) return;
    ++_revertCount;
    ++_changes;
    const Played played = _history.back();
    _history.pop_back();
    const FastMove& m = played.move;
    _enPassantSquare = played.enPassantSquare;
    _enPassantCapturesOn = played.enPassantCapturesOn;
    if (played.stepped) {
        unstepBitboards(m);
    } else {
        const size_t n = _squareCount;
        if (m.to == _illegalCellIndex || m.to >= n || m.from >= n) return;
        revertSquares(m);
    }
    _whiteTurnToMove = !_whiteTurnToMove;
}

// The en passant square and victim after a last move from `from` to `to`,
// found as the board finds them when it lists moves; move() keeps those of
// the position before, for revert().
void FastBoard::findEnPassant(uint8_t from, uint8_t to) {
    _enPassantSquare = _enPassantCapturesOn = _illegalCellIndex;
    if (to == _illegalCellIndex || to >= _squares.size()) return;
    _enPassantSquare = _enPassantRule.passedSquare(_squares[to], from, to, _illegalCellIndex);
    if (_enPassantSquare != _illegalCellIndex) _enPassantCapturesOn = to;
}

// move() on the squares, for every kind of move and board.
void FastBoard::moveSquares(FastMove& m) {
    if (_bitboards) liftMove(m);
    int8_t* sq = _squares.data();
    if (m.kind == FastMove::Castling) {
        const int8_t rook = sq[m.secondFrom];
        sq[m.to] = sq[m.from];
        sq[m.from] = 0;
        sq[m.secondTo] = rook;
        if (kindOf(sq[m.secondFrom]) == Piece::Rook) sq[m.secondFrom] = 0;
        (_whiteTurnToMove ? _whiteHasCastled : _blackHasCastled) = true;
    } else {
        m.capturedType = sq[m.to];
        sq[m.to] = sq[m.from];
        sq[m.from] = 0;
        if (m.kind == FastMove::EnPassant) {
            m.capturedType = sq[m.secondFrom];
            sq[m.secondFrom] = 0;
        }
    }
    if (m.to < _whitePromotionBelow && sq[m.to] == 1) {
        sq[m.to] = 5;
        m.queened = true;
    } else if (m.to > _blackPromotionAbove && sq[m.to] == -1) {
        sq[m.to] = -5;
        m.queened = true;
    }
    const int8_t piece = sq[m.to];
    if (movesKings(m, piece)) ++_kingsVersion;
    if (countsForCastling(m, piece)) countCastlingMove(piece, m.from, 1);
    if (_bitboards) {
        dropMove(m);
    } else {
        refreshOccupied(m);
    }
}

// revert() on the squares, for every kind of move and board.
void FastBoard::revertSquares(const FastMove& m) {
    if (_bitboards) liftMove(m);
    int8_t* sq = _squares.data();
    if (m.kind == FastMove::Castling) {
        const int8_t rook = sq[m.secondTo];
        sq[m.from] = sq[m.to];
        if (m.to != m.from) sq[m.to] = 0;
        sq[m.secondFrom] = rook;
        if (kindOf(sq[m.secondTo]) == Piece::Rook) sq[m.secondTo] = 0;
        (_whiteTurnToMove ? _blackHasCastled : _whiteHasCastled) = false;
    } else {
        sq[m.from] = sq[m.to];
        sq[m.to] = m.capturedType;
        if (m.kind == FastMove::EnPassant) {
            sq[m.secondFrom] = m.capturedType;
            sq[m.to] = 0;
        }
    }
    if (m.queened) sq[m.from] = pieceOf(m.from <= _halfwaySquare, Piece::Pawn);
    const int8_t piece = sq[m.from];
    if (movesKings(m, piece)) ++_kingsVersion;
    if (countsForCastling(m, piece)) countCastlingMove(piece, m.from, -1);
    if (_bitboards) {
        dropMove(m);
    } else {
        refreshOccupied(m);
    }
}

// move() of a step or capture on a bitboard board: the squares and bitboards it
// changes, and the en passant square it leaves, are set directly.
inline void FastBoard::stepBitboards(FastMove& m) {
    int8_t* sq = _squares.data();
    const int8_t piece = sq[m.from];
    const int8_t captured = sq[m.to];
    const uint64_t fromBit = uint64_t{1} << m.from;
    const uint64_t toBit = uint64_t{1} << m.to;
    m.capturedType = captured;
    if (captured != 0) {
        _byCode[captured + 6] &= ~toBit;
        _colour[captured > 0 ? 1 : 0] &= ~toBit;
    }
    int8_t arrived = piece;
    if ((piece == 1 && m.to < _whitePromotionBelow) || (piece == -1 && m.to > _blackPromotionAbove)) {
        arrived = static_cast<int8_t>(Piece::Queen * piece);
        m.queened = true;
    }
    sq[m.to] = arrived;
    sq[m.from] = 0;
    _byCode[piece + 6] &= ~fromBit;
    _byCode[arrived + 6] |= toBit;
    uint64_t& own = _colour[piece > 0 ? 1 : 0];
    own = (own & ~fromBit) | toBit;
    _setOn[m.to] = &bitboardSet(arrived, m.to);
    _setOn[m.from] = &bitboardSet(0, m.from);
    if (countsForCastling(m, arrived)) countCastlingMove(arrived, m.from, 1);
    // findEnPassant, with the piece that arrived known.
    _enPassantSquare = _enPassantRule.passedSquare(arrived, m.from, m.to, _illegalCellIndex);
    _enPassantCapturesOn = _enPassantSquare != _illegalCellIndex ? m.to : _illegalCellIndex;
}

// revert() of what stepBitboards played.
inline void FastBoard::unstepBitboards(const FastMove& m) {
    int8_t* sq = _squares.data();
    const int8_t arrived = sq[m.to];
    const int8_t piece = m.queened ? pieceOf(m.from <= _halfwaySquare, Piece::Pawn) : arrived;
    const int8_t captured = m.capturedType;
    const uint64_t fromBit = uint64_t{1} << m.from;
    const uint64_t toBit = uint64_t{1} << m.to;
    sq[m.from] = piece;
    sq[m.to] = captured;
    _byCode[arrived + 6] &= ~toBit;
    _colour[arrived > 0 ? 1 : 0] &= ~toBit;
    _byCode[piece + 6] |= fromBit;
    _colour[piece > 0 ? 1 : 0] |= fromBit;
    if (captured != 0) {
        _byCode[captured + 6] |= toBit;
        _colour[captured > 0 ? 1 : 0] |= toBit;
    }
    _setOn[m.from] = &bitboardSet(piece, m.from);
    _setOn[m.to] = &bitboardSet(captured, m.to);
    if (countsForCastling(m, piece)) countCastlingMove(piece, m.from, -1);
}

// Bitboard boards: each piece code's bitboard is kept up to date from the squares.
inline void FastBoard::lift(uint8_t square) {
    const int8_t code = _squares[square];
    if (code == 0) return;
    _byCode[code + 6] &= ~(uint64_t{1} << square);
    _colour[code > 0 ? 1 : 0] &= ~(uint64_t{1} << square);
    _setOn[square] = &bitboardSet(0, square);
}

void FastBoard::drop(uint8_t square) {
    const int8_t code = _squares[square];
    if (code == 0) return;
    _byCode[code + 6] |= (uint64_t{1} << square);
    _colour[code > 0 ? 1 : 0] |= (uint64_t{1} << square);
    _setOn[square] = &bitboardSet(code, square);
}

// Every square a move (or its take-back) can change: lifted before it, dropped after.
inline void FastBoard::liftMove(const FastMove& m) {
    lift(m.from);
    lift(m.to);
    if (m.kind == FastMove::Castling) lift(m.secondTo);
    if (m.kind != FastMove::Simple) lift(m.secondFrom);
}

inline void FastBoard::dropMove(const FastMove& m) {
    drop(m.from);
    drop(m.to);
    if (m.kind == FastMove::Castling) drop(m.secondTo);
    if (m.kind != FastMove::Simple) drop(m.secondFrom);
}

void FastBoard::refreshOccupied(uint8_t square) {
    const uint64_t bit = uint64_t{1} << (square % 64);
    const size_t word = square / 64;
    const int8_t piece = _squares[square];
    _occupied[0][word] = piece < 0 ? _occupied[0][word] | bit : _occupied[0][word] & ~bit;
    _occupied[1][word] = piece > 0 ? _occupied[1][word] | bit : _occupied[1][word] & ~bit;
}

// Every square a move (or its take-back) can change.
void FastBoard::refreshOccupied(const FastMove& m) {
    refreshOccupied(m.from);
    refreshOccupied(m.to);
    if (m.kind == FastMove::Castling) refreshOccupied(m.secondTo);
    if (m.kind != FastMove::Simple) refreshOccupied(m.secondFrom);
}

}  // namespace chess

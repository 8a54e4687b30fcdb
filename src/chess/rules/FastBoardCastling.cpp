// FastBoard's castling: the candidates a list offers and the attacks that
// refuse them, the king and rook counters moves change, and the score those
// counters and the castled flags give.
#include <algorithm>
#include <cstdlib>

#include "chess/rules/FastBoard.h"
#include "chess/rules/MoveTables.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {

// One side's part of castlingScore, positive: its rights while its king and
// that rook have not moved, or the castled bonus.
int rightsScore(int kingMoves, int leftRookMoves, int rightRookMoves, bool castled) {
    if (castled) return cgValueModifiers::Value_Castle;
    if (kingMoves != 0) return 0;
    return (leftRookMoves == 0 ? cgValueModifiers::Value_CastlingLongRights : 0) +
           (rightRookMoves == 0 ? cgValueModifiers::Value_CastlingShortRights : 0);
}

}  // namespace

// Castling moves whose rights are kept, rook stands on its start square and
// crossing squares are empty; attacks on them are looked at later.
void FastBoard::findCastlingCandidates(bool asWhite) {
    const int side = asWhite ? 1 : 0;
    const int8_t rook = rookOf(asWhite);
    const auto& rooks = _rooksStart[side];
    auto allEmpty = [this](const std::vector<uint8_t>& cross) {
        for (uint8_t square : cross) {
            if (_squares[square] != 0) return false;
        }
        return true;
    };
    const bool mayCastle =
        _castlingAllowed && _kingMoves[side] == 0 && !(asWhite ? _whiteHasCastled : _blackHasCastled);
    _shortCandidate = mayCastle && _rightRookMoves[side] == 0 && rooks.size() >= 2 && _squares[rooks[1]] == rook &&
                      allEmpty(_rightCross[side]);
    _longCandidate = mayCastle && _leftRookMoves[side] == 0 && !rooks.empty() && _squares[rooks[0]] == rook &&
                     allEmpty(_leftCross[side]);
}

// Once the checks are known: no castling out of check, nor across a square an
// enemy move ends on.
void FastBoard::refuseAttackedCastling(bool asWhite) {
    if (_checks > 0) _shortCandidate = _longCandidate = false;
    const int side = asWhite ? 1 : 0;
    auto reached = [&](const std::vector<uint8_t>& cross) {
        return std::any_of(cross.begin(), cross.end(), [&](uint8_t s) { return enemyReaches(asWhite, s); });
    };
    if (_shortCandidate && reached(_rightCross[side])) _shortCandidate = false;
    if (_longCandidate && reached(_leftCross[side])) _longCandidate = false;
}

// Whether some pseudo-legal enemy move ends on the empty `square`: a piece
// other than a pawn reaching it, a pawn stepping onto it, or an en passant
// capture onto it (looked up from the square, as in attacks()).
bool FastBoard::enemyReaches(bool asWhite, uint8_t square) const {
    if (attackedByNonPawn(asWhite, square)) return true;
    const int8_t enemyPawn = pieceOf(!asWhite, Piece::Pawn);
    const int8_t* sq = _squares.data();
    const int n = squareCount();
    // Enemy pawns step toward the side that is asked for: black ones down the
    // indices, white ones up; a double step comes from two rows away.
    const int behind = asWhite ? -_width : _width;
    for (int rows = 1; rows <= 2; ++rows) {
        const int origin = square + rows * behind;
        if (origin < 0 || origin >= n || sq[origin] != enemyPawn) continue;
        const int slot = MoveTables::slotFor(enemyPawn);
        const int16_t* entry = _tables->entries(slot, origin);
        const int length = _tables->length(slot, origin);
        bool open = true;
        for (int i = 0; i < length && entry[i] != kPawnCapturesNext; ++i) {
            if (entry[i] == kRayEnd) {
                open = true;
            } else if (open && sq[entry[i]] == 0) {
                if (entry[i] == square) return true;
            } else {
                open = false;
            }
        }
    }
    if (square != _enPassantSquare) return false;
    const int ownSlot = MoveTables::slotFor(static_cast<int8_t>(-enemyPawn));
    const int16_t* entry = _tables->entries(ownSlot, square);
    const int length = _tables->length(ownSlot, square);
    for (int i = _tables->captureStart(ownSlot, square); i < length; ++i) {
        if (sq[entry[i]] == enemyPawn) return true;
    }
    return false;
}

// The candidates still standing, long first, after the `count` moves in `out`.
int FastBoard::addCastling(bool asWhite, FastMove* out, int count) const {
    const int side = asWhite ? 1 : 0;
    const auto& rooks = _rooksStart[side];
    if (_longCandidate) {
        out[count++] = FastMove{_kingStart[side], _kingLeftTo[side], cgValueModifiers::AlphaBeta_Weight_LongCastle,
                                FastMove::Castling, rooks[0], _rookLeftTo[side]};
    }
    if (_shortCandidate) {
        out[count++] = FastMove{_kingStart[side], _kingRightTo[side], cgValueModifiers::AlphaBeta_Weight_ShortCastle,
                                FastMove::Castling, rooks[1], _rookRightTo[side]};
    }
    return count;
}

// --- Counters and score

// The counters and flags castlingScore reads, index 0 black, 1 white.
struct FastBoard::CastlingState {
    int kingMoves[2];
    int leftRookMoves[2];
    int rightRookMoves[2];
    bool castled[2];

    int side(int side) const { return rightsScore(kingMoves[side], leftRookMoves[side], rightRookMoves[side], castled[side]); }
    int score() const { return side(1) - side(0); }
};

FastBoard::CastlingState FastBoard::castlingState() const {
    return CastlingState{{_kingMoves[0], _kingMoves[1]},
                         {_leftRookMoves[0], _leftRookMoves[1]},
                         {_rightRookMoves[0], _rightRookMoves[1]},
                         {_blackHasCastled, _whiteHasCastled}};
}

// The counters of a king or rook move from `from`, and the score they give.
void FastBoard::countCastlingMove(int8_t piece, uint8_t from, int delta) {
    addRookCounter(piece, from, delta);
    if (piece == 6) _kingMoves[1] += delta;
    if (piece == -6) _kingMoves[0] += delta;
    _castlingScore = scoreOfCastlingState();
}

int FastBoard::scoreOfCastlingState() const { return castlingState().score(); }

void FastBoard::addRookCounter(int8_t piece, uint8_t from, int delta) {
    if (kindOf(piece) != Piece::Rook) return;
    const int side = piece > 0 ? 1 : 0;
    const auto& rooks = _rooksStart[side];
    if (!rooks.empty() && from == rooks[0]) {
        _leftRookMoves[side] += delta;
    } else if (rooks.size() >= 2 && from == rooks[1]) {
        _rightRookMoves[side] += delta;
    }
}

// The code a castling move(m) leaves on m.to: move()'s writes are replayed
// on the few squares they touch, as the king may land on its rook's square.
inline int8_t FastBoard::castlingArrival(const FastMove& m) const {
    uint8_t written[4];
    int8_t codes[4];
    int writes = 0;
    auto get = [&](uint8_t square) {
        for (int i = writes - 1; i >= 0; --i) {
            if (written[i] == square) return codes[i];
        }
        return _squares[square];
    };
    auto set = [&](uint8_t square, int8_t code) {
        written[writes] = square;
        codes[writes++] = code;
    };
    const int8_t rook = get(m.secondFrom);
    set(m.to, get(m.from));
    set(m.from, 0);
    set(m.secondTo, rook);
    if (kindOf(get(m.secondFrom)) == Piece::Rook) set(m.secondFrom, 0);
    return get(m.to);
}

int FastBoard::castlingScoreAfter(const FastMove& m) const {
    const size_t n = _squareCount;
    if (m.to == _illegalCellIndex || m.to >= n || m.from >= n) return _castlingScore;
    if (m.kind == FastMove::Castling) return castlingScoreAfterCastling(m);
    // As move(): the counters follow the piece that ends on m.to (a promotion
    // gives a queen, which counts as the pawn did). They no longer show once
    // their side has moved its king or castled; until then, moving the king
    // gives up both rights and moving a rook from its start square its own.
    const bool emptied = m.from == m.to || (m.kind == FastMove::EnPassant && m.secondFrom == m.to);
    const int8_t piece = emptied ? 0 : _squares[m.from];
    if (kindOf(piece) != Piece::Rook && kindOf(piece) != Piece::King) return _castlingScore;
    const int side = piece > 0 ? 1 : 0;
    if (_kingMoves[side] != 0 || (side == 1 ? _whiteHasCastled : _blackHasCastled)) return _castlingScore;
    const bool longKept = _leftRookMoves[side] == 0;
    const bool shortKept = _rightRookMoves[side] == 0;
    int lost = 0;
    if (kindOf(piece) == Piece::King) {
        lost = (longKept ? cgValueModifiers::Value_CastlingLongRights : 0) +
               (shortKept ? cgValueModifiers::Value_CastlingShortRights : 0);
    } else {
        const auto& rooks = _rooksStart[side];
        if (!rooks.empty() && m.from == rooks[0]) {
            lost = longKept ? cgValueModifiers::Value_CastlingLongRights : 0;
        } else if (rooks.size() >= 2 && m.from == rooks[1]) {
            lost = shortKept ? cgValueModifiers::Value_CastlingShortRights : 0;
        }
    }
    return _castlingScore + (side == 1 ? -lost : lost);
}

// castlingScoreAfter of a castling move: the counters follow the piece that
// ends on m.to, the castled flag the side to move.
int FastBoard::castlingScoreAfterCastling(const FastMove& m) const {
    const int8_t piece = castlingArrival(m);
    const int side = piece > 0 ? 1 : 0;
    // Only the counters of the piece's side change, and the castled flag of
    // the side to move.
    int kingMoves = _kingMoves[side];
    int leftRookMoves = _leftRookMoves[side];
    int rightRookMoves = _rightRookMoves[side];
    const bool castled = side == 1 ? _whiteHasCastled : _blackHasCastled;
    const int before = rightsScore(kingMoves, leftRookMoves, rightRookMoves, castled);
    if (kindOf(piece) == Piece::Rook) {
        const auto& rooks = _rooksStart[side];
        if (!rooks.empty() && m.from == rooks[0]) {
            ++leftRookMoves;
        } else if (rooks.size() >= 2 && m.from == rooks[1]) {
            ++rightRookMoves;
        }
    }
    if (kindOf(piece) == Piece::King) ++kingMoves;
    const int mover = _whiteTurnToMove ? 1 : 0;
    const int after = rightsScore(kingMoves, leftRookMoves, rightRookMoves, castled || mover == side);
    int score = _castlingScore + (side == 1 ? after - before : before - after);
    if (mover != side) {
        const int moverBefore = castlingState().side(mover);
        const int moverAfter = cgValueModifiers::Value_Castle;
        score += mover == 1 ? moverAfter - moverBefore : moverBefore - moverAfter;
    }
    return score;
}

}  // namespace chess

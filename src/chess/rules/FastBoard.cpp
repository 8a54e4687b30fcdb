#include "chess/rules/FastBoard.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "chess/rules/FastBoardWalk.h"
#include "chess/rules/MoveTables.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {

constexpr size_t kHistoryReserve = 256;

// Stable: equal weights keep generation order.
void sortByWeight(FastMove* moves, int count) {
    for (int i = 1; i < count; ++i) {
        const FastMove m = moves[i];
        int j = i - 1;
        while (j >= 0 && moves[j].positionalVal < m.positionalVal) {
            moves[j + 1] = moves[j];
            --j;
        }
        moves[j + 1] = m;
    }
}

// One side's part of castlingScore, positive: its rights while its king and
// that rook have not moved, or the castled bonus.
int rightsScore(int kingMoves, int leftRookMoves, int rightRookMoves, bool castled) {
    if (castled) return cgValueModifiers::Value_Castle;
    if (kingMoves != 0) return 0;
    return (leftRookMoves == 0 ? cgValueModifiers::Value_CastlingLongRights : 0) +
           (rightRookMoves == 0 ? cgValueModifiers::Value_CastlingShortRights : 0);
}

}  // namespace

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


FastBoard::FastBoard(const cgBoard& board)
    : _tables(board.moveTables()),
      _squares(board.squares),
      _squareCount(board.squares.size()),
      _moveCount(board.moveCount),
      _revertCount(board.revertCount),
      _whiteTurnToMove(board._whiteTurnToMove),
      _whiteHasCastled(board.whiteHasCastled),
      _blackHasCastled(board.blackHasCastled),
      _castlingAllowed(board.castlingAllowed),
      _width(board.boardWidth),
      _illegalCellIndex(board.illegalCellIndex),
      _whitePromotionBelow(board._whitePromotionBelow),
      _blackPromotionAbove(board._blackPromotionAbove),
      _pawnDoubleMoveDistance(board._pawnDoubleMoveDistance),
      _halfwaySquare(board._halfwaySquare),
      _leftRookMoves{board._blackLeftRookMoves, board._whiteLeftRookMoves},
      _rightRookMoves{board._blackRightRookMoves, board._whiteRightRookMoves},
      _kingMoves{board._blackKingMoves, board._whiteKingMoves},
      _rooksStart{board._blackRooksStart, board._whiteRooksStart},
      _kingStart{board._blackKingStart, board._whiteKingStart},
      _leftCross{board._blackLeftCastleCrossSquares, board._whiteLeftCastleCrossSquares},
      _rightCross{board._blackRightCastleCrossSquares, board._whiteRightCastleCrossSquares},
      _kingLeftTo{board._blackKingLeftCastleTo, board._whiteKingLeftCastleTo},
      _kingRightTo{board._blackKingRightCastleTo, board._whiteKingRightCastleTo},
      _rookLeftTo{board._blackRookLeftCastleTo, board._whiteRookLeftCastleTo},
      _rookRightTo{board._blackRookRightCastleTo, board._whiteRookRightCastleTo},
      _nonPawnTarget(board.squares.size(), 0),
      _blockSquare(board.squares.size(), 0),
      _replies(static_cast<size_t>(board.moveTables()->listCapacity())),
      _scratch(static_cast<size_t>(board.moveTables()->listCapacity())),
      _capturesApart(board.moveTables()->heaviestValue() < cgValueModifiers::AlphaBeta_Weight_Capture),
      _words(board.moveTables()->raysAsWords()),
      _reach(board.moveTables()->captureReach(0, 0)) {
    _history.reserve(kHistoryReserve);
    _pins.reserve(16);
    if (_words) {
        _wordTables = _tables->wordTables();
        _words = _wordTables != nullptr;
    }
    if (_words) {
        for (int square = 0; square < squareCount(); ++square) _setOn[square] = &wordSet(0, static_cast<uint8_t>(square));
    }
    std::fill(std::begin(_pinnedMayGo), std::end(_pinnedMayGo), ~uint64_t{0});
    for (auto& words : _occupied) words.assign((_squares.size() + 63) / 64, 0);
    for (size_t i = 0; i < _squares.size(); ++i) {
        refreshOccupied(static_cast<uint8_t>(i));
        if (_words) drop(static_cast<uint8_t>(i));
    }
    _castlingScore = castlingState().score();
    _enPassantSquare = _enPassantCapturesOn = _illegalCellIndex;
    if (!board.moves.empty()) findEnPassant(board.moves.back()->from, board.moves.back()->to);
}

int FastBoard::listCapacity() const { return _tables->listCapacity(); }

FastMove FastBoard::fromRecord(const cgSimpleMove& record) {
    FastMove m;
    m.from = record.from;
    m.to = record.to;
    m.positionalVal = record.positionalVal;
    m.capturedType = record.capturedType;
    m.queened = record.queened;
    if (const auto* castling = dynamic_cast<const cgCastlingMove*>(&record)) {
        m.kind = FastMove::Castling;
        m.secondFrom = castling->secondFrom;
        m.secondTo = castling->secondTo;
    } else if (const auto* enPassant = dynamic_cast<const cgEnPassantMove*>(&record)) {
        m.kind = FastMove::EnPassant;
        m.secondFrom = enPassant->attackingSquare;
    }
    return m;
}

cgMovePtr FastBoard::toRecord(const FastMove& m) {
    cgMovePtr record;
    switch (m.kind) {
        case FastMove::Castling:
            record = std::make_shared<cgCastlingMove>(m.from, m.to, m.positionalVal, m.secondFrom, m.secondTo);
            break;
        case FastMove::EnPassant:
            record = std::make_shared<cgEnPassantMove>(m.from, m.to, m.positionalVal, m.secondFrom);
            break;
        case FastMove::Simple: record = std::make_shared<cgSimpleMove>(m.from, m.to, m.positionalVal); break;
    }
    record->capturedType = m.capturedType;
    record->queened = m.queened;
    return record;
}

// --- Generation

namespace {

struct ListSink {
    FastMove* out;
    int count;

    void quiet(uint8_t from, uint8_t to, int8_t value) { out[count++] = FastMove{from, to, value}; }
    void capture(uint8_t from, uint8_t to, int8_t target, const int16_t*) {
        const int8_t weight = std::abs(target) == 6 ? cgValueModifiers::AlphaBeta_Weight_Check
                                                    : cgValueModifiers::AlphaBeta_Weight_Capture;
        out[count++] = FastMove{from, to, weight};
    }
    void enPassant(uint8_t from, uint8_t to, uint8_t victim) {
        out[count++] = FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture, FastMove::EnPassant, victim};
    }
};

// ListSink's moves of capture weight only.
struct CaptureSink {
    FastMove* out;
    int count;

    void quiet(uint8_t, uint8_t, int8_t) {}
    void capture(uint8_t from, uint8_t to, int8_t target, const int16_t*) {
        if (target != 6 && target != -6) out[count++] = FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture};
    }
    void enPassant(uint8_t from, uint8_t to, uint8_t victim) {
        out[count++] = FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture, FastMove::EnPassant, victim};
    }
};

}  // namespace

// The en passant square and victim after a last move from `from` to `to`,
// found as the board finds them when it lists moves; move() keeps those of
// the position before, for revert().
void FastBoard::findEnPassant(uint8_t from, uint8_t to) {
    _enPassantSquare = _illegalCellIndex;
    _enPassantCapturesOn = _illegalCellIndex;
    if (to == _illegalCellIndex || to >= _squares.size()) return;
    if (std::abs(_squares[to]) != 1) return;
    if (std::abs(from - to) != _pawnDoubleMoveDistance) return;
    _enPassantSquare = static_cast<uint8_t>(from < _halfwaySquare ? from + _width : from - _width);
    _enPassantCapturesOn = to;
}

// The enemy side's pseudo-legal moves are not listed: each one is applied at
// once to the check, pin, castling and king-safety bookkeeping. Only moves
// that can matter are looked at: pawns never count for king safety, and their
// quiet moves only while a castling candidate watches its crossing squares.
struct FastBoard::EnemySink {
    FastBoard& board;
    bool asWhite;
    bool pawn;
    bool watchCrossing;

    void quiet(uint8_t, uint8_t to, int8_t) {
        if (!pawn) board._nonPawnTarget[to] = board._stamp;
        if (watchCrossing) board.onCrossingTarget(asWhite, to);
    }
    void capture(uint8_t from, uint8_t to, int8_t target, const int16_t* rayStart) {
        if (!pawn) board._nonPawnTarget[to] = board._stamp;
        if (target == 6 || target == -6) {
            if (board._checks++ == 0) {
                board._blockSquare[from] = board._stamp;
                for (const int16_t* p = rayStart; p != nullptr && *p != to; ++p) board._blockSquare[*p] = board._stamp;
            }
            board._shortCandidate = board._longCandidate = false;
        } else if (rayStart != nullptr) {
            board.applyPin(asWhite, from, to, rayStart);
        }
    }
    void enPassant(uint8_t, uint8_t to, uint8_t) {
        if (watchCrossing) board.onCrossingTarget(asWhite, to);
    }
};

void FastBoard::onCrossingTarget(bool asWhite, uint8_t to) {
    const int side = asWhite ? 1 : 0;
    if (_shortCandidate &&
        std::find(_rightCross[side].begin(), _rightCross[side].end(), to) != _rightCross[side].end()) {
        _shortCandidate = false;
    }
    if (_longCandidate &&
        std::find(_leftCross[side].begin(), _leftCross[side].end(), to) != _leftCross[side].end()) {
        _longCandidate = false;
    }
}


// Whether the slot's set from the square reaches one of the side's pieces,
// nothing in between taken into account.
inline bool FastBoard::reachesAny(int slot, uint8_t square, bool white) const {
    const uint64_t* reach = _tables->captureReach(slot, square);
    const uint64_t* pieces = _occupied[white ? 1 : 0].data();
    for (int w = 0; w < _tables->words(); ++w) {
        if ((reach[w] & pieces[w]) != 0) return true;
    }
    return false;
}

// The same checks and pins as the enemy's moves give, looked up from one of
// the own kings (move sets are symmetric, see attacks()). A pin needs the
// pinner to reach the pinned piece and nothing of the pinned side between it
// and the king; the pinner's own pieces there do not count.
void FastBoard::lookFromKing(bool asWhite, uint8_t king) {
    const int8_t enemy = asWhite ? -1 : 1;
    const int8_t* sq = _squares.data();
    auto check = [&](uint8_t from, const int16_t* between, const int16_t* end) {
        if (_checks++ != 0) return;
        _blockSquare[from] = _stamp;
        for (const int16_t* p = between; p != end; ++p) _blockSquare[*p] = _stamp;
    };
    // Sets that reach no enemy piece give neither checks nor pins.
    const bool enemyWhite = !asWhite;
    for (int slot : {3, 6}) {
        if (!reachesAny(slot, king, enemyWhite)) continue;
        const int16_t* entry = _tables->entries(slot, king);
        const int length = _tables->length(slot, king);
        for (int i = 0; i < length; ++i) {
            if (sq[entry[i]] == slot * enemy) check(static_cast<uint8_t>(entry[i]), nullptr, nullptr);
        }
    }
    if (reachesAny(asWhite ? 1 : 0, king, enemyWhite)) {
        const int slot = asWhite ? 1 : 0;  // own colour: where an enemy pawn would capture from
        const int16_t* entry = _tables->entries(slot, king);
        const int length = _tables->length(slot, king);
        for (int i = _tables->captureStart(slot, king); i < length; ++i) {
            if (sq[entry[i]] == enemy) check(static_cast<uint8_t>(entry[i]), nullptr, nullptr);
        }
    }
    for (int slot : {2, 4}) {
        if (!reachesAny(slot, king, enemyWhite)) continue;
        const auto slider = static_cast<int8_t>(slot * enemy);
        const auto queen = static_cast<int8_t>(5 * enemy);
        const int16_t* p = _tables->entries(slot, king);
        const int16_t* end = p + _tables->length(slot, king);
        while (p < end) {
            const int16_t* ray = p;
            const int16_t* pinned = nullptr;
            bool first = true;
            for (; *p != -1; ++p) {
                const int8_t t = sq[*p];
                if (t == 0) continue;
                const bool reaches = t == slider || t == queen;
                if (pinned != nullptr) {
                    if (reaches) {
                        _pins.push_back(Pin{static_cast<uint8_t>(*pinned), static_cast<uint8_t>(*p), ray,
                                            static_cast<int>(p - ray) + 1});
                    }
                    break;
                }
                if ((t > 0) == asWhite) {
                    if (t == 6 || t == -6) break;
                    pinned = p;
                } else if (first && reaches) {
                    check(static_cast<uint8_t>(*p), ray, p);
                }
                first = false;
            }
            while (*p != -1) ++p;
            ++p;
        }
    }
}

// Whether an enemy piece other than a pawn has a pseudo-legal move onto `square`
// (empty, or holding one of the asked side's pieces).
bool FastBoard::attackedByNonPawn(bool asWhite, uint8_t square) const {
    if (_words) return attackedByNonPawnWords(asWhite, square);
    const int8_t enemy = asWhite ? -1 : 1;
    const int8_t* sq = _squares.data();
    const bool enemyWhite = !asWhite;
    for (int slot : {3, 6}) {
        if (!reachesAny(slot, square, enemyWhite)) continue;
        const int16_t* entry = _tables->entries(slot, square);
        const int length = _tables->length(slot, square);
        for (int i = 0; i < length; ++i) {
            if (sq[entry[i]] == slot * enemy) return true;
        }
    }
    for (int slot : {2, 4}) {
        if (!reachesAny(slot, square, enemyWhite)) continue;
        const auto slider = static_cast<int8_t>(slot * enemy);
        const auto queen = static_cast<int8_t>(5 * enemy);
        const int16_t* entry = _tables->entries(slot, square);
        const int length = _tables->length(slot, square);
        for (int i = 0; i < length; ++i) {
            if (entry[i] == -1) continue;
            const int8_t t = sq[entry[i]];
            if (t == 0) continue;
            if (t == slider || t == queen) return true;
            while (entry[i + 1] != -1) ++i;
        }
    }
    return false;
}

// Whether some pseudo-legal enemy move ends on the empty `square`: a piece
// other than a pawn reaching it, a pawn stepping onto it, or an en passant
// capture onto it (looked up from the square, as in attacks()).
bool FastBoard::enemyReaches(bool asWhite, uint8_t square) const {
    if (attackedByNonPawn(asWhite, square)) return true;
    const int8_t enemyPawn = asWhite ? -1 : 1;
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
        for (int i = 0; i < length && entry[i] != -2; ++i) {
            if (entry[i] == -1) {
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

bool FastBoard::unsafeForKing(bool asWhite, uint8_t square) const {
    if (!_lookedFromKing) return _nonPawnTarget[square] == _stamp;
    // Enemy moves never end on enemy pieces. They do end on own ones: castling
    // with a rook beside the king lands the king on that rook's square.
    const int8_t t = _squares[square];
    return (t == 0 || (t > 0) == asWhite) && attackedByNonPawn(asWhite, square);
}

void FastBoard::applyPin(bool asWhite, uint8_t attacker, uint8_t captured, const int16_t* rayStart) {
    const int8_t king = asWhite ? 6 : -6;
    // Squares before `captured` on this ray are empty: the attacker reached it.
    const int16_t* at = rayStart;
    while (*at != captured) ++at;
    int counted = 0;
    for (const int16_t* p = at; *p != -1; ++p) {
        const int8_t code = _squares[static_cast<uint8_t>(*p)];
        if (code == king) {
            if (counted == 1) _pins.push_back(Pin{captured, attacker, rayStart, static_cast<int>(p - rayStart)});
            return;
        }
        if (code != 0 && (code > 0) == asWhite) ++counted;
    }
}

bool FastBoard::keepOwnMove(bool asWhite, const FastMove& m) const {
    const bool kingMove = std::abs(_squares[m.from]) == 6;
    if (kingMove && unsafeForKing(asWhite, m.to)) return false;
    // Castling moves are listed after the pin rule has run.
    for (const Pin& pin : _pins) {
        if (m.kind == FastMove::Castling) break;
        if (m.from != pin.square || m.to == pin.attacker) continue;
        if (std::find(pin.ray, pin.ray + pin.length, m.to) == pin.ray + pin.length) return false;
    }
    if (_checks == 1) return kingMove || _blockSquare[m.to] == _stamp;
    if (_checks >= 2) return kingMove;
    return true;
}

int FastBoard::findLegalMoves(bool asWhite, FastMove* out) { return generate(asWhite, out, true); }

void FastBoard::startGeneration() {
    if (++_stamp == 0) {
        std::fill(_nonPawnTarget.begin(), _nonPawnTarget.end(), 0);
        std::fill(_blockSquare.begin(), _blockSquare.end(), 0);
        _stamp = 1;
    }
    _pins.clear();
    _checks = 0;
}

// Whether the piece's set reaches an enemy piece, or a pawn's the en passant
// square, with nothing in between taken into account.
inline bool FastBoard::mayCapture(int8_t piece, uint8_t from, const uint64_t* enemySquares) const {
    const int slot = MoveTables::slotFor(piece);
    const uint64_t* reach = _tables->captureReach(slot, from);
    if ((reach[0] & enemySquares[0]) != 0) return true;
    for (int w = 1; w < _tables->words(); ++w) {
        if ((reach[w] & enemySquares[w]) != 0) return true;
    }
    return slot <= 1 && _enPassantSquare < _squares.size() &&
           (reach[_enPassantSquare / 64] >> (_enPassantSquare % 64) & 1) != 0;
}

int FastBoard::findLegalCaptures(bool asWhite, FastMove* out) {
    if (!beginCaptures(asWhite)) return -1;
    int count = 0;
    for (int n; (n = nextCaptures(out + count)) > 0;) count += n;
    return count;
}

bool FastBoard::beginCapturesBySets(bool asWhite) {
    startGeneration();
    _captures.white = asWhite;
    _captures.word = 0;
    _captures.bits = _occupied[asWhite ? 1 : 0][0];
    _captures.lookedFromKings = false;
    KingSquares& own = _kingSquares[asWhite ? 1 : 0];
    if (own.version != _kingsVersion) findKings(asWhite, own);
    if (own.tooMany) return false;
    _captures.kingCount = own.count;
    std::copy(own.squares, own.squares + own.count, _captures.kings);
    return true;
}

// Kings stay where they are at most nodes, so the search keeps their squares
// until a move or take-back moves or takes one.
void FastBoard::findKings(bool asWhite, KingSquares& kings) const {
    kings.version = _kingsVersion;
    kings.count = 0;
    kings.tooMany = false;
    const int8_t ownKing = asWhite ? 6 : -6;
    const std::vector<uint64_t>& ownSquares = _occupied[asWhite ? 1 : 0];
    for (size_t word = 0; word < ownSquares.size(); ++word) {
        for (uint64_t bits = ownSquares[word]; bits != 0; bits &= bits - 1) {
            const auto from = static_cast<uint8_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
            if (_squares[from] != ownKing) continue;
            if (kings.count == kMaxKingsLookedFrom) {
                kings.tooMany = true;
                return;
            }
            kings.squares[kings.count++] = from;
        }
    }
}

int FastBoard::nextCapturesBySets(FastMove* out) {
    const bool asWhite = _captures.white;
    const std::vector<uint64_t>& ownSquares = _occupied[asWhite ? 1 : 0];
    const uint64_t* enemySquares = _occupied[asWhite ? 0 : 1].data();
    while (true) {
        while (_captures.bits == 0) {
            if (++_captures.word >= ownSquares.size()) return 0;
            _captures.bits = ownSquares[_captures.word];
        }
        const auto from = static_cast<uint8_t>(_captures.word * 64 +
                                               static_cast<size_t>(std::countr_zero(_captures.bits)));
        _captures.bits &= _captures.bits - 1;
        const int8_t piece = _squares[from];
        if (!mayCapture(piece, from, enemySquares)) continue;
        CaptureSink own{out, 0};
        walkSet(piece, from, own);
        if (own.count == 0) continue;
        if (!_captures.lookedFromKings) {
            _lookedFromKing = true;
            for (int k = 0; k < _captures.kingCount; ++k) lookFromKing(asWhite, _captures.kings[k]);
            _captures.lookedFromKings = true;
        }
        int count = 0;
        for (int i = 0; i < own.count; ++i) {
            if (keepOwnMove(asWhite, out[i])) out[count++] = out[i];
        }
        if (count > 0) return count;
    }
}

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

int FastBoard::generateBySets(bool asWhite, FastMove* out, bool ordered) {
    startGeneration();

    const int side = asWhite ? 1 : 0;
    findCastlingCandidates(asWhite);

    // Checks, pins and king safety are looked up from the kings, and a
    // castling candidate's crossing squares one by one; only with more kings
    // than that handles is every enemy move walked.
    const int n = squareCount();
    const int8_t ownKing = asWhite ? 6 : -6;
    uint8_t kings[kMaxKingsLookedFrom];
    int kingMovesFrom[kMaxKingsLookedFrom];  // each king's moves in `out`
    int kingMovesTo[kMaxKingsLookedFrom];
    int kingCount = 0;
    bool manyKings = false;
    ListSink own{out, 0};
    const std::vector<uint64_t>& ownSquares = _occupied[side];
    for (size_t word = 0; word < ownSquares.size(); ++word) {
        for (uint64_t bits = ownSquares[word]; bits != 0; bits &= bits - 1) {
            const auto from = static_cast<uint8_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
            const int8_t piece = _squares[from];
            if (piece == ownKing) {
                if (kingCount < kMaxKingsLookedFrom) {
                    kingMovesFrom[kingCount] = own.count;
                    kings[kingCount++] = from;
                } else {
                    manyKings = true;
                }
            }
            walkSet(piece, from, own);
            if (piece == ownKing && !manyKings) kingMovesTo[kingCount - 1] = own.count;
        }
    }
    _lookedFromKing = !manyKings;
    if (_lookedFromKing) {
        for (int k = 0; k < kingCount; ++k) lookFromKing(asWhite, kings[k]);
        refuseAttackedCastling(asWhite);
    } else {
        EnemySink enemy{*this, asWhite, false, _shortCandidate || _longCandidate};
        for (int i = 0; i < n; ++i) {
            const int8_t piece = _squares[i];
            if (piece == 0 || (piece > 0) == asWhite) continue;
            enemy.pawn = piece == 1 || piece == -1;
            walkSet(piece, static_cast<uint8_t>(i), enemy);
        }
    }
    const int castlingFrom = own.count;
    own.count = addCastling(asWhite, out, own.count);

    int count = 0;
    auto unsafeKingMove = [&](const FastMove& m) {
        return std::abs(_squares[m.from]) == 6 && unsafeForKing(asWhite, m.to);
    };
    if (_checks == 0 && _pins.empty()) {
        // Only king moves, castling included, can be unsafe: look at those
        // first and leave the list alone when none is.
        bool anyUnsafe = manyKings;
        for (int k = 0; k < kingCount && !anyUnsafe; ++k) {
            for (int i = kingMovesFrom[k]; i < kingMovesTo[k] && !anyUnsafe; ++i) anyUnsafe = unsafeKingMove(out[i]);
        }
        for (int i = castlingFrom; i < own.count && !anyUnsafe; ++i) anyUnsafe = unsafeKingMove(out[i]);
        if (!anyUnsafe) {
            count = own.count;
        } else {
            for (int i = 0; i < own.count; ++i) {
                if (!unsafeKingMove(out[i])) out[count++] = out[i];
            }
        }
    } else {
        for (int i = 0; i < own.count; ++i) {
            if (keepOwnMove(asWhite, out[i])) out[count++] = out[i];
        }
    }
    return finishList(out, count, ordered);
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

int FastBoard::finishList(FastMove* out, int count, bool ordered) const {
    if (count == 0) {
        out[0] = FastMove{_illegalCellIndex, _illegalCellIndex, 0};
        return 1;
    }
    if (ordered) sortByWeight(out, count);
    return count;
}

// --- Legality

// Whether a piece of `side` has a pseudo-legal move onto `target` (which holds
// a piece of the other side). Looked up from the target: every move set is
// symmetric (a piece on a reaches b exactly when the same kind on b reaches a,
// through the same squares), and for pawns the other colour's capture targets
// are the squares a pawn would capture from.
bool FastBoard::attacks(bool side, uint8_t target) const {
    if (_words) return attacksWords(side, target);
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
    if (any(3, static_cast<int8_t>(3 * sign)) || any(6, static_cast<int8_t>(6 * sign))) return true;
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
        const auto queen = static_cast<int8_t>(5 * sign);
        const auto piece = static_cast<int8_t>(kind * sign);
        for (int i = 0; i < length; ++i) {
            if (entry[i] == -1) continue;
            const int8_t t = sq[static_cast<uint8_t>(entry[i])];
            if (t == 0) continue;
            if (t == piece || t == queen) return true;
            while (entry[i + 1] != -1) ++i;
        }
        return false;
    };
    return slides(2, 2) || slides(4, 4);
}

bool FastBoard::verifyLegality(FastMove& testMove) {
    if (testMove.to == _illegalCellIndex) return false;
    if (testMove.from >= _squares.size() || std::abs(_squares[testMove.from]) != 6) return true;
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
        if (m.to < _squares.size() && std::abs(_squares[m.to]) == 6) return true;
    }
    return false;
}

// --- Make and unmake, as cgBoard::move and cgBoard::revert

// Word boards: each piece's word is kept up to date from the squares.
inline void FastBoard::lift(uint8_t square) {
    const int8_t code = _squares[square];
    if (code == 0) return;
    _byCode[code + 6] &= ~(uint64_t{1} << square);
    _colour[code > 0 ? 1 : 0] &= ~(uint64_t{1} << square);
    _setOn[square] = &wordSet(0, square);
}

inline void FastBoard::drop(uint8_t square) {
    const int8_t code = _squares[square];
    if (code == 0) return;
    _byCode[code + 6] |= (uint64_t{1} << square);
    _colour[code > 0 ? 1 : 0] |= (uint64_t{1} << square);
    _setOn[square] = &wordSet(code, square);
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

void FastBoard::move(FastMove& m) {
    ++_moveCount;
    ++_changes;
    const uint8_t enPassantSquare = _enPassantSquare;
    const uint8_t enPassantCapturesOn = _enPassantCapturesOn;
    const size_t n = _squareCount;
    bool stepped = false;
    if (m.to != _illegalCellIndex && m.to < n && m.from < n) {
        stepped = _words && m.kind == FastMove::Simple && m.from != m.to && _squares[m.from] != 0;
        if (stepped) {
            stepWords(m);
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

// move() of a step or capture on a word board: the squares and words it
// changes, and the en passant square it leaves, are set directly.
inline void FastBoard::stepWords(FastMove& m) {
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
        arrived = static_cast<int8_t>(5 * piece);
        m.queened = true;
    }
    sq[m.to] = arrived;
    sq[m.from] = 0;
    _byCode[piece + 6] &= ~fromBit;
    _byCode[arrived + 6] |= toBit;
    uint64_t& own = _colour[piece > 0 ? 1 : 0];
    own = (own & ~fromBit) | toBit;
    _setOn[m.to] = &wordSet(arrived, m.to);
    _setOn[m.from] = &wordSet(0, m.from);
    if (countsForCastling(m, arrived)) countCastlingMove(arrived, m.from, 1);
    // findEnPassant, with the piece that arrived known.
    _enPassantSquare = _enPassantCapturesOn = _illegalCellIndex;
    if ((arrived == 1 || arrived == -1) && std::abs(m.from - m.to) == _pawnDoubleMoveDistance) {
        _enPassantSquare = static_cast<uint8_t>(m.from < _halfwaySquare ? m.from + _width : m.from - _width);
        _enPassantCapturesOn = m.to;
    }
}

// move() on the squares, for every kind of move and board.
void FastBoard::moveSquares(FastMove& m) {
    if (_words) liftMove(m);
    int8_t* sq = _squares.data();
    if (m.kind == FastMove::Castling) {
        const int8_t rook = sq[m.secondFrom];
        sq[m.to] = sq[m.from];
        sq[m.from] = 0;
        sq[m.secondTo] = rook;
        if (std::abs(sq[m.secondFrom]) == 2) sq[m.secondFrom] = 0;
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
    if (_words) {
        dropMove(m);
    } else {
        refreshOccupied(m);
    }
}

void FastBoard::revert() {
    if (_history.empty()) return;
    ++_revertCount;
    ++_changes;
    const Played played = _history.back();
    _history.pop_back();
    const FastMove& m = played.move;
    _enPassantSquare = played.enPassantSquare;
    _enPassantCapturesOn = played.enPassantCapturesOn;
    if (played.stepped) {
        unstepWords(m);
    } else {
        const size_t n = _squareCount;
        if (m.to == _illegalCellIndex || m.to >= n || m.from >= n) return;
        revertSquares(m);
    }
    _whiteTurnToMove = !_whiteTurnToMove;
}

// revert() of what stepWords played.
inline void FastBoard::unstepWords(const FastMove& m) {
    int8_t* sq = _squares.data();
    const int8_t arrived = sq[m.to];
    const int8_t piece = m.queened ? (m.from > _halfwaySquare ? -1 : 1) : arrived;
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
    _setOn[m.from] = &wordSet(piece, m.from);
    _setOn[m.to] = &wordSet(captured, m.to);
    if (countsForCastling(m, piece)) countCastlingMove(piece, m.from, -1);
}

// revert() on the squares, for every kind of move and board.
void FastBoard::revertSquares(const FastMove& m) {
    if (_words) liftMove(m);
    int8_t* sq = _squares.data();
    if (m.kind == FastMove::Castling) {
        const int8_t rook = sq[m.secondTo];
        sq[m.from] = sq[m.to];
        if (m.to != m.from) sq[m.to] = 0;
        sq[m.secondFrom] = rook;
        if (std::abs(sq[m.secondTo]) == 2) sq[m.secondTo] = 0;
        (_whiteTurnToMove ? _blackHasCastled : _whiteHasCastled) = false;
    } else {
        sq[m.from] = sq[m.to];
        sq[m.to] = m.capturedType;
        if (m.kind == FastMove::EnPassant) {
            sq[m.secondFrom] = m.capturedType;
            sq[m.to] = 0;
        }
    }
    if (m.queened) sq[m.from] = m.from > _halfwaySquare ? -1 : 1;
    const int8_t piece = sq[m.from];
    if (movesKings(m, piece)) ++_kingsVersion;
    if (countsForCastling(m, piece)) countCastlingMove(piece, m.from, -1);
    if (_words) {
        dropMove(m);
    } else {
        refreshOccupied(m);
    }
}

// The counters of a king or rook move from `from`, and the score they give.
void FastBoard::countCastlingMove(int8_t piece, uint8_t from, int delta) {
    addRookCounter(piece, from, delta);
    if (piece == 6) _kingMoves[1] += delta;
    if (piece == -6) _kingMoves[0] += delta;
    _castlingScore = castlingState().score();
}

inline void FastBoard::refreshOccupied(uint8_t square) {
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

void FastBoard::addRookCounter(int8_t piece, uint8_t from, int delta) {
    if (piece != 2 && piece != -2) return;
    const int side = piece > 0 ? 1 : 0;
    const auto& rooks = _rooksStart[side];
    if (!rooks.empty() && from == rooks[0]) {
        _leftRookMoves[side] += delta;
    } else if (rooks.size() >= 2 && from == rooks[1]) {
        _rightRookMoves[side] += delta;
    }
}

namespace {

// One colour's material and table terms of the squares [begin, end); tables
// may be null for squares beyond them, which then read 0.
struct Material {
    int score = 0;
    int bishops[2] = {0, 0};
    int rooks[2] = {0, 0};

    template <bool kTables>
    void add(const int8_t* squares, int begin, int end) {
        const int8_t* pawn = cgValueModifiers::Positions_Pawn.data();
        const int8_t* rook = cgValueModifiers::Positions_Rook.data();
        const int8_t* knight = cgValueModifiers::Positions_Knight.data();
        const int8_t* bishop = cgValueModifiers::Positions_Bishop.data();
        auto at = [](const int8_t* table, int i) { return kTables ? table[i] : 0; };
        for (int i = begin; i < end; ++i) {
            switch (squares[i]) {
                case 1: score += cgValueModifiers::Value_Pawn + at(pawn, i); break;
                case 2: score += cgValueModifiers::Value_Rook + at(rook, i); ++rooks[1]; break;
                case 3: score += cgValueModifiers::Value_Knight + at(knight, i); break;
                case 4: score += cgValueModifiers::Value_Bishop + at(bishop, i); ++bishops[1]; break;
                case 5: score += cgValueModifiers::Value_Queen; break;
                case 6: score += cgValueModifiers::Value_King; break;
                case -1: score -= cgValueModifiers::Value_Pawn + at(pawn, i); break;
                case -2: score -= cgValueModifiers::Value_Rook + at(rook, i); ++rooks[0]; break;
                case -3: score -= cgValueModifiers::Value_Knight + at(knight, i); break;
                case -4: score -= cgValueModifiers::Value_Bishop + at(bishop, i); ++bishops[0]; break;
                case -5: score -= cgValueModifiers::Value_Queen; break;
                case -6: score -= cgValueModifiers::Value_King; break;
                default: break;
            }
        }
    }
};

}  // namespace

int FastBoard::Evaluate() const {
    const size_t tableLength = std::min({cgValueModifiers::Positions_Pawn.size(),
                                         cgValueModifiers::Positions_Rook.size(),
                                         cgValueModifiers::Positions_Knight.size(),
                                         cgValueModifiers::Positions_Bishop.size()});
    const int n = squareCount();
    const int covered = std::min(n, static_cast<int>(tableLength));
    Material material;
    material.add<true>(_squares.data(), 0, covered);
    material.add<false>(_squares.data(), covered, n);
    int score = material.score;
    const int* bishops = material.bishops;
    const int* rooks = material.rooks;
    if (bishops[1] >= 2) score += cgValueModifiers::Value_BishopPairBonus;
    if (bishops[0] >= 2) score -= cgValueModifiers::Value_BishopPairBonus;
    if (rooks[1] >= 2) score += cgValueModifiers::Value_RookPairBonus;
    if (rooks[0] >= 2) score -= cgValueModifiers::Value_RookPairBonus;
    return score + castlingScore();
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
    if (std::abs(get(m.secondFrom)) == 2) set(m.secondFrom, 0);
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
    if (piece != 2 && piece != -2 && piece != 6 && piece != -6) return _castlingScore;
    const int side = piece > 0 ? 1 : 0;
    if (_kingMoves[side] != 0 || (side == 1 ? _whiteHasCastled : _blackHasCastled)) return _castlingScore;
    const bool longKept = _leftRookMoves[side] == 0;
    const bool shortKept = _rightRookMoves[side] == 0;
    int lost = 0;
    if (piece == 6 || piece == -6) {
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
    if (piece == 2 || piece == -2) {
        const auto& rooks = _rooksStart[side];
        if (!rooks.empty() && m.from == rooks[0]) {
            ++leftRookMoves;
        } else if (rooks.size() >= 2 && m.from == rooks[1]) {
            ++rightRookMoves;
        }
    }
    if (piece == 6 || piece == -6) ++kingMoves;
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

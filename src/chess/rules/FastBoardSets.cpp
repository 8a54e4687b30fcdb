// FastBoard's generation by move sets, for every board: each own piece's set
// walked against the squares (FastBoardWalk.h), checks and pins looked up from
// the kings, or from every enemy move on boards of more kings than that handles.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "chess/rules/FastBoard.h"
#include "chess/rules/FastBoardWalk.h"
#include "chess/rules/MoveTables.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {


struct ListSink {
    FastMove* out;
    int count;

    void quiet(uint8_t from, uint8_t to, int8_t value) { out[count++] = FastMove{from, to, value}; }
    void capture(uint8_t from, uint8_t to, int8_t target, const int16_t*) {
        const int8_t weight = kindOf(target) == Piece::King ? cgValueModifiers::AlphaBeta_Weight_Check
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
        if (kindOf(target) == Piece::King) return;
        out[count++] = FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture};
    }
    void enPassant(uint8_t from, uint8_t to, uint8_t victim) {
        out[count++] = FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture, FastMove::EnPassant, victim};
    }
};

}  // namespace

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
        if (kindOf(target) == Piece::King) {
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

void FastBoard::startGeneration() {
    if (++_stamp == 0) {
        std::fill(_nonPawnTarget.begin(), _nonPawnTarget.end(), 0);
        std::fill(_blockSquare.begin(), _blockSquare.end(), 0);
        _stamp = 1;
    }
    _pins.clear();
    _checks = 0;
}

int FastBoard::generateBySets(bool asWhite, FastMove* out, bool ordered) {
    startGeneration();

    const int side = asWhite ? 1 : 0;
    findCastlingCandidates(asWhite);

    // Checks, pins and king safety are looked up from the kings, and a
    // castling candidate's crossing squares one by one; only with more kings
    // than that handles is every enemy move walked.
    const int n = squareCount();
    const int8_t ownKing = pieceOf(asWhite, Piece::King);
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
            enemy.pawn = kindOf(piece) == Piece::Pawn;
            walkSet(piece, static_cast<uint8_t>(i), enemy);
        }
    }
    const int castlingFrom = own.count;
    own.count = addCastling(asWhite, out, own.count);

    int count = 0;
    auto unsafeKingMove = [&](const FastMove& m) {
        return kindOf(_squares[m.from]) == Piece::King && unsafeForKing(asWhite, m.to);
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

// --- Checks, pins and king safety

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
    for (int slot : {Piece::Knight, Piece::King}) {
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
    for (int slot : {Piece::Rook, Piece::Bishop}) {
        if (!reachesAny(slot, king, enemyWhite)) continue;
        const auto slider = static_cast<int8_t>(slot * enemy);
        const auto queen = static_cast<int8_t>(Piece::Queen * enemy);
        const int16_t* p = _tables->entries(slot, king);
        const int16_t* end = p + _tables->length(slot, king);
        while (p < end) {
            const int16_t* ray = p;
            const int16_t* pinned = nullptr;
            bool first = true;
            for (; *p != kRayEnd; ++p) {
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
                    if (kindOf(t) == Piece::King) break;
                    pinned = p;
                } else if (first && reaches) {
                    check(static_cast<uint8_t>(*p), ray, p);
                }
                first = false;
            }
            while (*p != kRayEnd) ++p;
            ++p;
        }
    }
}

// Whether an enemy piece other than a pawn has a pseudo-legal move onto `square`
// (empty, or holding one of the asked side's pieces).
bool FastBoard::attackedByNonPawn(bool asWhite, uint8_t square) const {
    if (_bitboards) return attackedByNonPawnBitboards(asWhite, square);
    const int8_t enemy = asWhite ? -1 : 1;
    const int8_t* sq = _squares.data();
    const bool enemyWhite = !asWhite;
    for (int slot : {Piece::Knight, Piece::King}) {
        if (!reachesAny(slot, square, enemyWhite)) continue;
        const int16_t* entry = _tables->entries(slot, square);
        const int length = _tables->length(slot, square);
        for (int i = 0; i < length; ++i) {
            if (sq[entry[i]] == slot * enemy) return true;
        }
    }
    for (int slot : {Piece::Rook, Piece::Bishop}) {
        if (!reachesAny(slot, square, enemyWhite)) continue;
        const auto slider = static_cast<int8_t>(slot * enemy);
        const auto queen = static_cast<int8_t>(Piece::Queen * enemy);
        const int16_t* entry = _tables->entries(slot, square);
        const int length = _tables->length(slot, square);
        for (int i = 0; i < length; ++i) {
            if (entry[i] == kRayEnd) continue;
            const int8_t t = sq[entry[i]];
            if (t == 0) continue;
            if (t == slider || t == queen) return true;
            while (entry[i + 1] != kRayEnd) ++i;
        }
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
    const int8_t king = pieceOf(asWhite, Piece::King);
    // Squares before `captured` on this ray are empty: the attacker reached it.
    const int16_t* at = rayStart;
    while (*at != captured) ++at;
    int counted = 0;
    for (const int16_t* p = at; *p != kRayEnd; ++p) {
        const int8_t code = _squares[static_cast<uint8_t>(*p)];
        if (code == king) {
            if (counted == 1) _pins.push_back(Pin{captured, attacker, rayStart, static_cast<int>(p - rayStart)});
            return;
        }
        if (code != 0 && (code > 0) == asWhite) ++counted;
    }
}

bool FastBoard::keepOwnMove(bool asWhite, const FastMove& m) const {
    const bool kingMove = kindOf(_squares[m.from]) == Piece::King;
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

// --- Captures piece by piece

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
    const int8_t ownKing = pieceOf(asWhite, Piece::King);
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

}  // namespace chess

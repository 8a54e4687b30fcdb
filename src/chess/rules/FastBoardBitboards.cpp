// FastBoard on boards of up to 64 squares whose rays run one way through the
// indices and do not cross: each piece code's squares are one bitboard, so a
// sliding piece's reach along a ray ends at the ray's first piece (its lowest
// or highest square), and checks, pins and attacks are worked out a bitboard
// at a time, a slider's line to a square being the squares before it on its ray.
// Lists, orders and counters are those of the set-by-set walk in FastBoard.cpp.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "chess/rules/FastBoard.h"
#include "chess/rules/MoveTables.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {

constexpr uint64_t bit(int square) { return uint64_t{1} << square; }

// Of the ray's squares in `bits`, the one nearest the ray's start.
int nearest(uint64_t bits, bool ascending) { return ascending ? std::countr_zero(bits) : 63 - std::countl_zero(bits); }

}  // namespace

// --- Attacks

// Whether an enemy piece other than a pawn has a pseudo-legal move onto
// `square`, looked up from the square (move sets are symmetric).
bool FastBoard::attackedByNonPawnBitboards(bool asWhite, uint8_t square) const {
    return asWhite ? attackedByNonPawnOf<true>(square) : attackedByNonPawnOf<false>(square);
}

template <bool kWhite>
inline bool FastBoard::attackedByNonPawnOf(uint8_t square) const {
    constexpr int enemy = kWhite ? -1 : 1;
    const uint64_t* r = reach(square);
    if (((r[Piece::Knight] & pieces(Piece::Knight * enemy)) | (r[Piece::King] & pieces(Piece::King * enemy))) != 0) {
        return true;
    }
    const uint64_t occupied = _colour[0] | _colour[1];
    const uint64_t queens = pieces(Piece::Queen * enemy);
    auto slides = [&](int slot, uint64_t sliders) {
        const uint64_t* between = betweenOf(slot, square);
        for (; sliders != 0; sliders &= sliders - 1) {
            if ((between[std::countr_zero(sliders)] & occupied) == 0) return true;
        }
        return false;
    };
    return slides(Piece::Rook, r[Piece::Rook] & (pieces(Piece::Rook * enemy) | queens)) ||
           slides(Piece::Bishop, r[Piece::Bishop] & (pieces(Piece::Bishop * enemy) | queens));
}

// attacks() on bitboards: pawns capture onto the target from the other colour's
// capture squares of it.
bool FastBoard::attacksBitboards(bool side, uint8_t target) const {
    const int8_t pawn = pieceOf(side, Piece::Pawn);
    if ((reach(target)[side ? 0 : 1] & pieces(pawn)) != 0) return true;
    return attackedByNonPawnBitboards(!side, target);
}

// Checks and pins of the asked side, seen from each of its kings: the
// checkers and the squares between a sliding checker and the king, and for a
// pinned piece the squares from the king up to its pinner. A pin needs the
// pinner to reach the pinned piece and nothing of the pinned side between it
// and the king; the pinner's own pieces there do not count.
void FastBoard::linesFromKings(bool asWhite) {
    if (_linesAt == _changes && _linesWhite == asWhite) return;
    _linesAt = _changes;
    _linesWhite = asWhite;
    if (asWhite) {
        linesFromKingsOf<true>();
    } else {
        linesFromKingsOf<false>();
    }
}

// linesFromKings for one side, so that the bitboards of its pieces and the
// enemy's are found at fixed places.
template <bool kWhite>
void FastBoard::linesFromKingsOf() {
    for (uint64_t pinned = _pinned; pinned != 0; pinned &= pinned - 1) {
        _pinnedMayGo[std::countr_zero(pinned)] = ~uint64_t{0};
    }
    _checks = 0;
    _blockSquares = 0;
    _pinned = 0;
    constexpr int8_t enemy = kWhite ? -1 : 1;
    const uint64_t queens = pieces(Piece::Queen * enemy);
    const uint64_t rookLike = pieces(Piece::Rook * enemy) | queens;
    const uint64_t bishopLike = pieces(Piece::Bishop * enemy) | queens;
    const uint64_t knights = pieces(Piece::Knight * enemy);
    const uint64_t kings = pieces(Piece::King * enemy);
    const uint64_t pawns = pieces(enemy);
    constexpr int pawnSlot = kWhite ? 1 : 0;  // the own colour's captures: where an enemy pawn would capture from
    for (uint64_t own = pieces(-Piece::King * enemy); own != 0; own &= own - 1) {
        const auto king = static_cast<uint8_t>(std::countr_zero(own));
        const uint64_t* r = reach(king);
        const uint64_t leapers = (r[Piece::Knight] & knights) | (r[Piece::King] & kings) | (r[pawnSlot] & pawns);
        if (leapers != 0) {
            for (uint64_t checker = leapers; checker != 0; checker &= checker - 1) ++_checks;
            _blockSquares |= leapers;
        }
        linesFromSliders(kWhite, king, betweenOf(Piece::Rook, king), r[Piece::Rook] & rookLike);
        linesFromSliders(kWhite, king, betweenOf(Piece::Bishop, king), r[Piece::Bishop] & bishopLike);
    }
    _allowed = _checks >= 2 ? 0 : _checks == 1 ? _blockSquares : ~uint64_t{0};
}

// linesFromKingsOf for the sliders in reach of one king, one at a time: a
// slider with nothing between it and the king checks; one with a single
// piece next to it on the way, the only own piece between, pins that piece.
// Only a ray's first slider can check, and behind a pinned piece only its
// pinner can be next to it, so each ray gives what a walk along it would.
inline void FastBoard::linesFromSliders(bool asWhite, uint8_t king, const uint64_t* between, uint64_t sliders) {
    if (sliders == 0) return;
    const uint64_t own = _colour[asWhite ? 1 : 0];
    const uint64_t occupied = _colour[0] | _colour[1];
    for (; sliders != 0; sliders &= sliders - 1) {
        const int slider = std::countr_zero(sliders);
        const uint64_t line = between[slider];
        const uint64_t onLine = line & occupied;
        if (onLine == 0) {
            ++_checks;
            _blockSquares |= line | bit(slider);
            continue;
        }
        // A king found here is marked too, but kings never ask allowedTargets.
        const int next = nearest(onLine, slider < king);
        if ((line & own) != bit(next)) continue;
        const uint64_t mayGo = line | bit(slider);
        _pinnedMayGo[next] &= mayGo;
        _pinned |= bit(next);
    }
}

// Where a piece other than a king may move under the check and pin rules.
uint64_t FastBoard::allowedTargets(uint8_t from) const {
    return _allowed & _pinnedMayGo[from];
}

// --- Generation

// The generation below copies each move from the board's records of its
// set's entries (BitboardSet::steps) and keeps it when `allowed` holds its
// target: the record is written in any case and counted only then.

// A capture of `target` by the entry's move: weighed as a capture, or as a
// check when it takes a king.
inline FastMove FastBoard::captureBy(const FastMove& step, int8_t target) {
    FastMove m = step;
    m.positionalVal = kindOf(target) == Piece::King ? cgValueModifiers::AlphaBeta_Weight_Check
                                                  : cgValueModifiers::AlphaBeta_Weight_Capture;
    return m;
}

// walkSet for a sliding piece: each ray's quiet moves run up to its first
// piece, which is captured when it is an enemy.
inline int FastBoard::addSlides(const BitboardSet& set, uint64_t enemies, uint64_t allowed, FastMove* out,
                                 int count) const {
    const MoveTables::Ray* ray = set.rays;
    const MoveTables::Ray* end = ray + set.rayCount;
    const uint64_t occupied = _colour[0] | _colour[1];
    // Most pieces may go anywhere: an open ray's moves are then all kept.
    const bool all = allowed == ~uint64_t{0};
    for (; ray != end; ++ray) {
        const FastMove* step = set.steps + ray->start;
        const uint64_t blockers = ray->squares & occupied;
        if (blockers == 0) {
            if (all) {
                for (int i = 0; i < ray->length; ++i) out[count + i] = step[i];
                count += ray->length;
                continue;
            }
            for (int i = 0; i < ray->length; ++i) {
                out[count] = step[i];
                count += static_cast<int>(allowed >> step[i].to & 1);
            }
            continue;
        }
        const int blocker = nearest(blockers, ray->ascending);
        for (; step->to != blocker; ++step) {
            out[count] = *step;
            count += static_cast<int>(allowed >> step->to & 1);
        }
        if ((enemies & allowed) >> blocker & 1) out[count++] = captureBy(*step, _squares[blocker]);
    }
    return count;
}

// walkSet for a knight: its targets in set order, empty or enemy.
inline int FastBoard::addLeaps(const BitboardSet& set, uint64_t enemies, uint64_t allowed, FastMove* out,
                                int count) const {
    const uint64_t occupied = _colour[0] | _colour[1];
    const uint64_t kept = enemies & allowed;
    if (allowed == ~uint64_t{0}) {
        // A knight that may go anywhere keeps every step onto an empty square.
        for (int i = 0; i < set.length; ++i) {
            const uint8_t to = set.steps[i].to;
            if ((occupied >> to & 1) == 0) {
                out[count++] = set.steps[i];
            } else if ((kept >> to & 1) != 0) {
                out[count++] = captureBy(set.steps[i], _squares[to]);
            }
        }
        return count;
    }
    for (int i = 0; i < set.length; ++i) {
        const uint8_t to = set.steps[i].to;
        if ((occupied >> to & 1) == 0) {
            out[count] = set.steps[i];
            count += static_cast<int>(allowed >> to & 1);
        } else if ((kept >> to & 1) != 0) {
            out[count++] = captureBy(set.steps[i], _squares[to]);
        }
    }
    return count;
}

// walkSet for a pawn: forward steps up to the first piece, then the capture
// targets, looked at only when one of them is among `victims`, the enemy's
// pieces and the empty en passant square.
inline int FastBoard::addPawnMoves(const BitboardSet& set, uint8_t from, uint64_t enemies, uint64_t victims,
                                uint64_t allowed, FastMove* out, int count) const {
    const uint64_t occupied = _colour[0] | _colour[1];
    // Read before the loop: the moves it writes could alias the set.
    const FastMove* steps = set.steps;
    const int firstRay = set.firstRay;
    if (allowed == ~uint64_t{0} && (set.firstRaySquares & occupied) == 0) {
        // Most pawns may go anywhere and have their first ray open: all its steps are kept.
        for (int i = 0; i < firstRay; ++i) out[count + i] = steps[i];
        count += firstRay;
    } else {
        for (int i = 0; i < firstRay && (occupied >> steps[i].to & 1) == 0; ++i) {
            out[count] = steps[i];
            count += static_cast<int>(allowed >> steps[i].to & 1);
        }
    }
    // Further rays, after the -1 that ends the first.
    bool open = true;
    for (int i = set.firstRay + 1; i < set.forward; ++i) {
        const int m = set.entries[i];
        if (m == kRayEnd) {
            open = true;
        } else if (open && (occupied >> m & 1) == 0) {
            out[count] = set.steps[i];
            count += static_cast<int>(allowed >> m & 1);
        } else {
            open = false;
        }
    }
    if ((set.reach & victims & allowed) == 0) return count;
    for (int i = set.captureStart; i < set.length; ++i) {
        const auto to = static_cast<uint8_t>(set.entries[i]);
        if ((allowed >> to & 1) == 0) continue;
        if ((enemies >> to & 1) != 0) {
            out[count++] = captureBy(set.steps[i], _squares[to]);
        } else if ((_enPassantTarget >> to & 1) != 0) {
            out[count++] = FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture, FastMove::EnPassant,
                                    _enPassantCapturesOn};
        }
    }
    return count;
}

// walkSet for a king. It is never pinned, its moves pass the check rule, and
// its captures end on enemy pieces, which no enemy move does: only its quiet
// moves are looked at for safety.
template <bool kWhite>
int FastBoard::addKingSteps(const BitboardSet& set, uint64_t enemies, FastMove* out, int count) const {
    const uint64_t occupied = _colour[0] | _colour[1];
    for (int i = 0; i < set.length; ++i) {
        const uint8_t to = set.steps[i].to;
        if ((occupied >> to & 1) == 0) {
            if (!attackedByNonPawnOf<kWhite>(to)) out[count++] = set.steps[i];
        } else if ((enemies >> to & 1) != 0) {
            out[count++] = captureBy(set.steps[i], _squares[to]);
        }
    }
    return count;
}

int FastBoard::generateBitboards(bool asWhite, FastMove* out, bool ordered) {
    _enPassantTarget = _enPassantSquare < _squareCount && _squares[_enPassantSquare] == 0 ? bit(_enPassantSquare) : 0;
    findCastlingCandidates(asWhite);
    linesFromKings(asWhite);
    const bool castlingCandidates = _shortCandidate || _longCandidate;
    if (castlingCandidates) refuseAttackedCastling(asWhite);

    // Only own pieces are walked: a king step is the own king's.
    const uint64_t enemies = _colour[asWhite ? 0 : 1];
    const uint64_t pawnVictims = enemies | _enPassantTarget;
    int count = 0;
    for (uint64_t own = _colour[asWhite ? 1 : 0]; own != 0; own &= own - 1) {
        const auto from = static_cast<uint8_t>(std::countr_zero(own));
        const BitboardSet& set = *_setOn[from];
        // A piece allowed nowhere writes moves but counts none of them.
        const uint64_t allowed = allowedTargets(from);
        switch (set.walk) {
            case BitboardSet::Slides: count = addSlides(set, enemies, allowed, out, count); break;
            case BitboardSet::Leaps: count = addLeaps(set, enemies, allowed, out, count); break;
            case BitboardSet::PawnSteps: count = addPawnMoves(set, from, enemies, pawnVictims, allowed, out, count); break;
            case BitboardSet::KingSteps:
                count = asWhite ? addKingSteps<true>(set, enemies, out, count)
                                : addKingSteps<false>(set, enemies, out, count);
                break;
        }
    }
    if (!castlingCandidates) return finishList(out, count, ordered);
    // Castling lands a king on an empty square or on its own rook.
    const int castlingFrom = count;
    const int listed = addCastling(asWhite, out, count);
    for (int i = castlingFrom; i < listed; ++i) {
        const FastMove& m = out[i];
        const int8_t t = _squares[m.to];
        const bool unsafe = kindOf(_squares[m.from]) == Piece::King && (t == 0 || (t > 0) == asWhite) &&
                            attackedByNonPawnBitboards(asWhite, m.to);
        if (!unsafe) out[count++] = m;
    }
    return finishList(out, count, ordered);
}

// --- Captures piece by piece

bool FastBoard::beginCapturesBitboards(bool asWhite) {
    uint64_t kings = pieces(pieceOf(asWhite, Piece::King));
    if ((kings & (kings - 1)) != 0) {
        for (int k = 0; k < kMaxKingsLookedFrom; ++k) kings &= kings - 1;
        if (kings != 0) return false;
    }
    _enPassantTarget = _enPassantSquare < _squareCount && _squares[_enPassantSquare] == 0 ? bit(_enPassantSquare) : 0;
    _captures.white = asWhite;
    _captures.bits = _colour[asWhite ? 1 : 0];
    _captures.victims = _colour[asWhite ? 0 : 1] & ~pieces(pieceOf(!asWhite, Piece::King));
    return true;
}

// A knight's, king's or pawn's captures onto `targets`, in the order of its move set.
inline int FastBoard::addCapturesInSetOrder(const BitboardSet& set, uint8_t from, uint64_t targets, FastMove* out) const {
    auto capture = [&](uint8_t to) {
        if ((_enPassantTarget >> to & 1) != 0) {
            return FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture, FastMove::EnPassant,
                            _enPassantCapturesOn};
        }
        return FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture};
    };
    if ((targets & (targets - 1)) == 0) {
        out[0] = capture(static_cast<uint8_t>(std::countr_zero(targets)));
        return 1;
    }
    const int16_t* entry = set.entries;
    int count = 0;
    for (int i = set.walk == BitboardSet::PawnSteps ? set.captureStart : 0; i < set.length && targets != 0; ++i) {
        if (entry[i] < 0 || (targets >> entry[i] & 1) == 0) continue;
        out[count++] = capture(static_cast<uint8_t>(entry[i]));
        targets &= ~bit(entry[i]);
    }
    return count;
}

int FastBoard::nextCapturesBitboards(FastMove* out) {
    const bool asWhite = _captures.white;
    const uint64_t victims = _captures.victims;
    const uint64_t pawnVictims = victims | _enPassantTarget;
    uint64_t bits = _captures.bits;
    while (bits != 0) {
        const auto from = static_cast<uint8_t>(std::countr_zero(bits));
        bits &= bits - 1;
        const BitboardSet& set = *_setOn[from];
        uint64_t targets = set.reach & pawnVictims;
        if (targets == 0) continue;
        if (set.walk != BitboardSet::PawnSteps) targets &= victims;  // only pawns take en passant
        if (targets == 0) continue;
        _captures.bits = bits;
        if (set.walk != BitboardSet::Slides) {
            if (set.walk != BitboardSet::KingSteps) {
                linesFromKings(asWhite);
                targets &= allowedTargets(from);
            }
            if (targets != 0) return addCapturesInSetOrder(set, from, targets, out);
            continue;
        }
        // A sliding piece captures each ray's first piece, ray by ray; a
        // queen has at most eight rays. A single target is taken when its
        // ray is open up to it.
        const uint64_t occupied = _colour[0] | _colour[1];
        const uint64_t second = targets & (targets - 1);
        if ((second & (second - 1)) == 0) {
            // One or two targets: each is taken when its ray is open up to it.
            const auto first = static_cast<uint8_t>(std::countr_zero(targets));
            const bool firstTaken = (set.between[first] & occupied) == 0;
            const bool secondTaken = second != 0 && (set.between[std::countr_zero(second)] & occupied) == 0;
            if (!firstTaken && !secondTaken) continue;
            if (!(firstTaken && secondTaken)) {
                const auto to = firstTaken ? first : static_cast<uint8_t>(std::countr_zero(second));
                linesFromKings(asWhite);
                if ((allowedTargets(from) >> to & 1) == 0) continue;
                out[0] = FastMove{from, to, cgValueModifiers::AlphaBeta_Weight_Capture};
                return 1;
            }
        }
        uint8_t captured[8];
        int found = 0;
        const MoveTables::Ray* ray = set.rays;
        const MoveTables::Ray* end = ray + set.rayCount;
        for (; ray != end; ++ray) {
            if ((ray->squares & victims) == 0) continue;
            const int first = nearest(ray->squares & occupied, ray->ascending);
            if ((victims >> first & 1) != 0) captured[found++] = static_cast<uint8_t>(first);
        }
        if (found == 0) continue;
        linesFromKings(asWhite);
        const uint64_t allowed = allowedTargets(from);
        int count = 0;
        for (int i = 0; i < found; ++i) {
            if ((allowed >> captured[i] & 1) != 0) {
                out[count++] = FastMove{from, captured[i], cgValueModifiers::AlphaBeta_Weight_Capture};
            }
        }
        if (count != 0) return count;
    }
    _captures.bits = 0;
    return 0;
}

}  // namespace chess

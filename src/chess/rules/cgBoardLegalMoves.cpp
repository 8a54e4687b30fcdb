// cgBoard: legal moves, pins, checks, castling and king safety.
#include <algorithm>
#include <cstdlib>

#include "chess/rules/ChessTypes.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {

bool contains(const std::vector<uint8_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The rays of a sliding set, each without its closing kRayEnd.
std::vector<std::vector<uint8_t>> raysOf(const cgMoveSet& set) {
    // Starts with one open ray and opens another at every kRayEnd. The entries a, b, end, c, end
    // give {a, b}, {c} and an empty ray, which pop_back removes. The set must therefore close its
    // last ray, or that ray would be lost.
    std::vector<std::vector<uint8_t>> rays(1);
    for (int16_t entry : set.moves) {
        if (entry == kRayEnd) {
            rays.emplace_back();
        } else {
            rays.back().push_back(static_cast<uint8_t>(entry));
        }
    }
    rays.pop_back();
    return rays;
}

}  // namespace

// Walks the flat target list with three flags: `open` means nothing blocks the current path,
// `quiet` allows moves to empty squares and `captures` allows taking. Pins, checks and castling
// are not considered here; findLegalMoves applies them to the result.
cgMoveList cgBoard::_removeIllegalMoves(const cgMoveSet& moveSet) {
    cgMoveList result;
    const int8_t piece = squares[moveSet.from];
    const bool independentTargets = moveSet.type == Piece::King || moveSet.type == Piece::Knight;
    bool open = true;
    bool quiet = true;
    // A pawn's set lists its forward squares first, so taking stays off until kPawnCapturesNext
    // switches from quiet moves to captures.
    bool captures = kindOf(moveSet.type) != Piece::Pawn;
    for (size_t i = 0; i < moveSet.moves.size(); ++i) {
        const int m = moveSet.moves[i];
        if (independentTargets) open = true;
        if (m == kRayEnd) {
            open = true;
            continue;
        }
        if (m == kPawnCapturesNext) {
            quiet = false;
            captures = true;
            continue;
        }
        // Only quiet targets are skipped behind a blocker. A pawn on e2 facing a piece on e3 loses
        // e4, but its capture squares come after the marker and are still tested.
        if (!open && quiet) continue;
        const auto target = static_cast<uint8_t>(m);
        const int8_t t = squares[target];
        // positionalValues runs parallel to `moves`, markers included, so the same index serves
        // both.
        if (t == 0 && quiet) {
            result.push_back(std::make_shared<cgSimpleMove>(moveSet.from, target, moveSet.positionalValues[i]));
            continue;
        }
        if (t != 0 && (t > 0) != (piece > 0)) {
            if (captures) {
                auto capture =
                    std::make_shared<cgSimpleMove>(moveSet.from, target, cgValueModifiers::AlphaBeta_Weight_Capture);
                // A move onto the king is kept on purpose: findLegalMoves, keepAnswersToCheck and
                // isChecked recognise check by finding such a move in the list.
                if (kindOf(t) == Piece::King) capture->positionalVal = cgValueModifiers::AlphaBeta_Weight_Check;
                result.push_back(capture);
            }
            open = false;
            continue;
        }
        // The en passant target is empty, so the capture test above cannot see it. With no target,
        // _enPassantSquare holds illegalCellIndex.
        if (!quiet && t == 0 && captures && target == _enPassantSquare) {
            result.push_back(std::make_shared<cgEnPassantMove>(
                moveSet.from, target, cgValueModifiers::AlphaBeta_Weight_Capture, _enPassantCapturesOn));
        }
        // Reached with an occupied square only when the piece is of the same colour: it blocks the
        // path and adds no move.
        if (t != 0) open = false;
    }
    return result;
}

// Both fields are reset first, so a target lasts for just one move. After e2-e4 the target is e3
// (44), while the pawn to be taken stands on e4 (36).
void cgBoard::updateEnPassantFromLastMove() {
    _enPassantSquare = illegalCellIndex;
    _enPassantCapturesOn = illegalCellIndex;
    if (moves.empty()) return;
    const cgSimpleMove& last = *moves.back();
    if (last.to == illegalCellIndex || last.to >= squares.size()) return;
    _enPassantSquare = enPassantRule().passedSquare(squares[last.to], last.from, last.to, illegalCellIndex);
    if (_enPassantSquare != illegalCellIndex) _enPassantCapturesOn = last.to;
}

// The bounds test lets callers pass the squares of a no-move placeholder and get false. The king's
// colour is not looked at.
bool cgBoard::holdsKing(uint8_t square) const {
    return square < squares.size() && kindOf(squares[square]) == Piece::King;
}

// Generates both sides' moves in one pass, then uses the enemy's to find checks, pins and attacked
// castling squares. Castling is added only after that. King moves are filtered only against
// squares the enemy list reaches, so findStrictLegalMoves plays them out for the final answer.
cgMoveList cgBoard::findLegalMoves(bool asWhite) {
    // Must come before generation, because _removeIllegalMoves reads the en passant fields.
    updateEnPassantFromLastMove();
    cgMoveList own, enemy;
    for (size_t i = 0; i < squares.size(); ++i) {
        const int8_t piece = squares[i];
        if (piece == 0) continue;
        cgMoveList pieceMoves = _removeIllegalMoves(_findMoveSetFor(piece, static_cast<uint8_t>(i)));
        cgMoveList& list = (piece > 0) == asWhite ? own : enemy;
        list.insert(list.end(), pieceMoves.begin(), pieceMoves.end());
    }

    const auto mine = side(asWhite);
    bool shortCastle = false, longCastle = false;
    findCastlingCandidates(asWhite, shortCastle, longCastle);
    bool inCheck = false;
    for (const auto& e : enemy) {
        // Enemy moves never land on enemy pieces, so a king found here is the king of `asWhite`.
        // Castling out of check is ruled out for both sides of the board.
        if (holdsKing(e->to)) {
            inCheck = true;
            shortCastle = longCastle = false;
            continue;
        }
        // An enemy move onto an occupied square attacks one of our pieces, the first on its line,
        // and only such a piece can be pinned.
        if (squares[e->to] != 0) applyPinRule(*e, asWhite, own);
        if (shortCastle && contains(mine.rightCross, e->to)) shortCastle = false;
        if (longCastle && contains(mine.leftCross, e->to)) longCastle = false;
    }
    if (longCastle) {
        own.push_back(std::make_shared<cgCastlingMove>(mine.kingStart, mine.kingLeftTo,
                                                       cgValueModifiers::AlphaBeta_Weight_LongCastle,
                                                       mine.rooksStart[0], mine.rookLeftTo));
    }
    if (shortCastle) {
        own.push_back(std::make_shared<cgCastlingMove>(mine.kingStart, mine.kingRightTo,
                                                       cgValueModifiers::AlphaBeta_Weight_ShortCastle,
                                                       mine.rooksStart[1], mine.rookRightTo));
    }

    std::stable_sort(own.begin(), own.end(),
                     [](const cgMovePtr& a, const cgMovePtr& b) { return a->positionalVal > b->positionalVal; });
    // Pawn moves are left out because a pawn's forward step attacks nothing. A defended enemy
    // piece does not show up either, since no enemy move ends on it; verifyLegality settles both
    // cases by playing the king's move.
    std::erase_if(own, [&](const cgMovePtr& m) {
        if (!holdsKing(m->from)) return false;
        return std::any_of(enemy.begin(), enemy.end(), [&](const cgMovePtr& e) {
            return kindOf(squares[e->from]) != Piece::Pawn && e->to == m->to;
        });
    });
    if (own.empty()) own.push_back(noMovePlaceholder());
    if (inCheck) keepAnswersToCheck(enemy, own);
    return own;
}

// Castling whose rights are kept, rook stands on its start square and crossing
// squares are empty; the enemy's moves are looked at afterwards.
void cgBoard::findCastlingCandidates(bool asWhite, bool& shortCastle, bool& longCastle) const {
    // The sizes of rooksStart are tested before its entries are used: the right rook needs two
    // entries, the left only one.
    const auto mine = side(asWhite);
    const int8_t rook = pieceOf(asWhite, Piece::Rook);
    auto allEmpty = [this](const std::vector<uint8_t>& cross) {
        return std::all_of(cross.begin(), cross.end(), [this](uint8_t square) { return squares[square] == 0; });
    };
    const bool mayCastle = castlingAllowed && mine.kingMoves == 0 && !mine.hasCastled;
    shortCastle = mayCastle && mine.rightRookMoves == 0 && mine.rooksStart.size() >= 2 &&
                  squares[mine.rooksStart[1]] == rook && allEmpty(mine.rightCross);
    longCastle = mayCastle && mine.leftRookMoves == 0 && !mine.rooksStart.empty() &&
                 squares[mine.rooksStart[0]] == rook && allEmpty(mine.leftCross);
}

// In check: one checker leaves the king's moves and those that take it or
// block its line; two leave only the king's moves.
void cgBoard::keepAnswersToCheck(const cgMoveList& enemy, cgMoveList& own) {
    // Called only when some enemy move reaches the king, so `checks` holds at least one entry and
    // the else branch means two or more.
    cgMoveList checks;
    for (const auto& e : enemy) {
        if (holdsKing(e->to)) checks.push_back(e);
    }
    if (checks.size() == 1) {
        const std::vector<uint8_t> block = _getBlockAttackSquares(*checks.front());
        std::erase_if(own, [&](const cgMovePtr& m) {
            const bool isPlaceholder = m->from == illegalCellIndex && m->to == illegalCellIndex;
            return !isPlaceholder && !contains(block, m->to) && !holdsKing(m->from);
        });
    } else {
        // The placeholder's `from` equals illegalCellIndex, so the first comparison keeps it in
        // the list.
        std::erase_if(own, [&](const cgMovePtr& m) { return m->from < illegalCellIndex && !holdsKing(m->from); });
    }
    if (own.empty()) own.push_back(noMovePlaceholder());
}

cgMovePtr cgBoard::noMovePlaceholder() const {
    // Having illegalCellIndex in both fields is what marks the placeholder; keepAnswersToCheck and
    // isChecked test for exactly that pair.
    return std::make_shared<cgSimpleMove>(illegalCellIndex, illegalCellIndex, 0);
}

void cgBoard::applyPinRule(const cgSimpleMove& e, bool asWhite, cgMoveList& own) {
    const int8_t attacker = squares[e.from];
    if (!isSlider(kindOf(attacker))) return;
    // Takes the whole ray to the board's edge, past the attacked piece, because the king may stand
    // behind it.
    const std::vector<uint8_t> ray = _getFullRayFor(_findMoveSetFor(attacker, e.from), e.to);
    const int8_t king = pieceOf(asWhite, Piece::King);
    int counted = 0;
    size_t kingAt = ray.size();
    for (size_t k = 0; k < ray.size(); ++k) {
        const int8_t code = squares[ray[k]];
        if (code == king) {
            kingAt = k;
            break;
        }
        if (code != 0 && (code > 0) == asWhite) ++counted;
    }
    // With two of our pieces ahead of the king either one may leave, so neither is held.
    if (kingAt == ray.size() || counted != 1) return;
    // Holds the squares between attacker and king. With a rook on e8 (4) and the king on e1 (60)
    // these are 12, 20, 28, 36, 44 and 52. A knight on 28 loses all its moves; a rook there keeps
    // those along the file and the capture on 4. The king's own square is not included, so its
    // moves are unaffected.
    const std::vector<uint8_t> cut(ray.begin(), ray.begin() + static_cast<std::ptrdiff_t>(kingAt));
    std::erase_if(own, [&](const cgMovePtr& m) {
        return contains(cut, m->from) && !contains(cut, m->to) && m->to != e.from;
    });
}

std::vector<uint8_t> cgBoard::_getFullRayFor(const cgMoveSet& set, uint8_t includesIndex) const {
    if (!isSlider(kindOf(set.type))) return {};
    for (auto& ray : raysOf(set)) {
        if (contains(ray, includesIndex)) return ray;
    }
    return {};
}

// Returns the squares before `to`, without `to` itself. The result is empty both when `to` is next
// to the piece and when no ray contains it.
std::vector<uint8_t> cgBoard::_getRayIn(const cgMoveSet& mset, uint8_t to) const {
    for (auto& ray : raysOf(mset)) {
        const auto at = std::find(ray.begin(), ray.end(), to);
        if (at != ray.end()) return {ray.begin(), at};
    }
    return {};
}

// Taking the checker is always among the answers, and a slider adds the squares up to the king. A
// bishop on b4 (33) checking e1 (60) gives 33, 42 and 51; a knight gives only its own square.
std::vector<uint8_t> cgBoard::_getBlockAttackSquares(const cgSimpleMove& forMove) {
    std::vector<uint8_t> result{forMove.from};
    const int8_t checker = squares[forMove.from];
    if (isSlider(kindOf(checker))) {
        const std::vector<uint8_t> ray = _getRayIn(_findMoveSetFor(checker, forMove.from), forMove.to);
        result.insert(result.end(), ray.begin(), ray.end());
    }
    return result;
}

bool cgBoard::verifyLegality(const cgMovePtr& testMove) {
    if (testMove->to == illegalCellIndex) return false;
    // Moves of other pieces pass without being played, so their pins and checks must already have
    // been handled by findLegalMoves.
    if (!holdsKing(testMove->from)) return true;
    move(testMove);
    // After the move the turn has passed, so these are the opponent's replies; one that lands on
    // the king's new square means the move was illegal.
    const cgMoveList replies = findLegalMoves(_whiteTurnToMove);
    const bool attacked = std::any_of(replies.begin(), replies.end(),
                                      [&](const cgMovePtr& reply) { return reply->to == testMove->to; });
    // Runs before either result is returned, so the position is restored even when the king was
    // attacked.
    revert();
    return !attacked;
}

cgMoveList cgBoard::findStrictLegalMoves(bool asWhite) {
    cgMoveList list = findLegalMoves(asWhite);
    // Going backwards means an erase shifts only entries already checked, and the order of the
    // rest is kept. The placeholder fails verifyLegality and is dropped here.
    for (size_t i = list.size(); i-- > 0;) {
        if (!verifyLegality(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return list;
}

bool cgBoard::isChecked(bool asWhite) {
    // Asks for the other side's moves whoever is to move, which lets loadFEN test the side that is
    // not on turn. The en passant fields are refreshed on the way, but nothing is played.
    const cgMoveList replies = findLegalMoves(!asWhite);
    return std::any_of(replies.begin(), replies.end(), [this](const cgMovePtr& reply) {
        return !(reply->from == illegalCellIndex && reply->to == illegalCellIndex) && holdsKing(reply->to);
    });
}

}  // namespace chess

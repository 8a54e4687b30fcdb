// FastBoard built from a cgBoard, its records of the public API, the lists
// either generator finishes, and the evaluation.
#include "chess/rules/FastBoard.h"

#include <algorithm>
#include <cassert>

#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {

// Moves that can be played before _history has to reallocate.
constexpr size_t kHistoryReserve = 256;

// Stable: equal weights keep generation order.
void sortByWeight(FastMove* moves, int count) {
    // Insertion sort, highest weight first. The strict comparison stops at an equal weight, which
    // is what keeps ties in order: 3, 9, 3, 5 becomes 9, 5, 3, 3 with the two 3s as they were.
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

}  // namespace

// Copies the position, counters and castling setup, so later moves here leave the cgBoard
// untouched. Only the move tables are shared: _tables keeps them alive for the raw pointers _reach
// and _bitboardTables. Pairs are filled black first, to match the index 0 black, 1 white.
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
      _halfwaySquare(board._halfwaySquare),
      _enPassantRule(board.enPassantRule()),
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
      _bitboards(board.moveTables()->raysAsBitboards()),
      _reach(board.moveTables()->captureReach(0, 0)) {
    _history.reserve(kHistoryReserve);
    _pins.reserve(16);
    if (_bitboards) {
        _bitboardTables = _tables->bitboardTables();
        // Rays that fit bitboards are not enough: the tables are null when sliding rays cross, and
        // the board then generates by move sets.
        _bitboards = _bitboardTables != nullptr;
    }
    if (_bitboards) {
        // Each board square gets the empty square's set before the pieces are dropped, so none is
        // left with a null pointer.
        for (int square = 0; square < squareCount(); ++square) _setOn[square] = &bitboardSet(0, static_cast<uint8_t>(square));
    }
    std::fill(std::begin(_pinnedMayGo), std::end(_pinnedMayGo), ~uint64_t{0});
    // Rounds up to whole words: 64 squares take one word, 65 take two.
    for (auto& words : _occupied) words.assign((_squares.size() + 63) / 64, 0);
    for (size_t i = 0; i < _squares.size(); ++i) {
        refreshOccupied(static_cast<uint8_t>(i));
        if (_bitboards) drop(static_cast<uint8_t>(i));
    }
    // Worked out in full once the counters and flags are copied; Evaluate then reads the stored
    // value.
    _castlingScore = scoreOfCastlingState();
    // The illegal index stands for no en passant square. It holds unless the board's last move
    // turns out to be a double step.
    _enPassantSquare = _enPassantCapturesOn = _illegalCellIndex;
    if (!board.moves.empty()) findEnPassant(board.moves.back()->from, board.moves.back()->to);
}

int FastBoard::listCapacity() const { return _tables->listCapacity(); }

// The kind comes from the record's dynamic type. A record that is neither castling nor en passant
// leaves kind and the second squares at FastMove's defaults.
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
        // En passant needs one extra square, so secondFrom carries attackingSquare and secondTo is
        // not set; toRecord reads it back the same way.
        m.secondFrom = enPassant->attackingSquare;
    }
    return m;
}

// Each kind needs its case in the switch, because the lines after it write through the record.
// capturedType and queened are set there, as the constructors do not take them.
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

// --- Lists, from either generator

int FastBoard::findLegalMoves(bool asWhite, FastMove* out) { return generate(asWhite, out, true); }

// Drains nextCaptures, each batch written right behind the last, until one comes back empty. A
// result of 0 means there are no such captures, while -1 means the caller must use the full list
// instead. It moves the same cursor as a caller's own beginCaptures, so it must not run in the
// middle of such a walk.
int FastBoard::findLegalCaptures(bool asWhite, FastMove* out) {
    if (!beginCaptures(asWhite)) return -1;
    int count = 0;
    for (int n; (n = nextCaptures(out + count)) > 0;) count += n;
    assert(count <= listCapacity() && "a capture list outgrew listCapacity()");
    return count;
}

// An empty list becomes one placeholder move of weight 0 from and to the illegal cell, so the
// length returned is at least 1. Callers must look at the move's squares, not the length, to see
// that a side has no moves.
int FastBoard::finishList(FastMove* out, int count, bool ordered) const {
    assert(count <= listCapacity() && "a move list outgrew listCapacity()");
    if (count == 0) {
        out[0] = FastMove{_illegalCellIndex, _illegalCellIndex, 0};
        return 1;
    }
    if (ordered) sortByWeight(out, count);
    return count;
}

// --- Evaluation

namespace {

// One colour's material and table terms of the squares [begin, end); tables
// may be null for squares beyond them, which then read 0.
struct Material {
    // White's terms are added and Black's taken away, so one sum serves both colours.
    int score = 0;
    // Counted by colour, 0 black and 1 white, for the pair bonuses in Evaluate.
    int bishops[2] = {0, 0};
    int rooks[2] = {0, 0};

    template <bool kTables>
    void add(const int8_t* squares, int begin, int end) {
        const int8_t* pawn = cgValueModifiers::Positions_Pawn.data();
        const int8_t* rook = cgValueModifiers::Positions_Rook.data();
        const int8_t* knight = cgValueModifiers::Positions_Knight.data();
        const int8_t* bishop = cgValueModifiers::Positions_Bishop.data();
        // kTables is known at compile time, so the version for squares beyond the tables never
        // reads them.
        auto at = [](const int8_t* table, int i) { return kTables ? table[i] : 0; };
        for (int i = begin; i < end; ++i) {
            // Black's cases mirror White's with the sign turned, but read the tables at the same
            // index i. With knight table values 5 under a white knight and 3 under a black one,
            // the two together give 2. Queens and kings have no table term.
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

// Positive favours White, whichever side is to move.
int FastBoard::Evaluate() const {
    // One index reads all four tables, so the shortest sets how far they may be used. With 100
    // squares and tables of 64, squares 0 to 63 get table terms and 64 to 99 count material only.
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
    // Given once per colour for two or more, so a third bishop or rook adds no further bonus. The
    // colour of the bishops' squares is not looked at.
    if (bishops[1] >= 2) score += cgValueModifiers::Value_BishopPairBonus;
    if (bishops[0] >= 2) score -= cgValueModifiers::Value_BishopPairBonus;
    if (rooks[1] >= 2) score += cgValueModifiers::Value_RookPairBonus;
    if (rooks[0] >= 2) score -= cgValueModifiers::Value_RookPairBonus;
    // The castling part is kept up to date apart from the squares, so it is added here without
    // being worked out again.
    return score + castlingScore();
}

}  // namespace chess

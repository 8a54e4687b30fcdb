#pragma once
// The rules of cgBoard on compact records, for the search and perft: make and
// unmake on one board, moves generated into caller-supplied buffers, no heap
// allocation per node, no text keys.
//
// Equivalence with cgBoard (checked by tests over many random positions):
// - findLegalMoves / findStrictLegalMoves give the same moves, with the same
//   positionalVal, in the same order as cgBoard's, the placeholder included
//   (from = to = illegalCellIndex());
// - move / revert make the same square, counter and castled-flag changes and
//   count moveCount / revertCount the same way, also inside verifyLegality.
// So a search written against cgBoard's operations gives the same values,
// orders and examined-position counts when it runs on a FastBoard.
//
// Use: build one FastBoard per thread from the position (it shares the
// board's move tables read-only), give each ply its own buffer of
// listCapacity() moves, and pass the generated records back to move().
// The code is split by concept: FastBoard.cpp (construction, lists,
// evaluation), FastBoardSets.cpp (generation by move sets),
// FastBoardBitboards.cpp (generation on bitboards), FastBoardLegality.cpp,
// FastBoardMoves.cpp (make and unmake) and FastBoardCastling.cpp.
// revert() takes back only moves played on this FastBoard; the board's last
// history record still counts for en passant at the first ply. Evaluate reads
// the piece-square tables of cgValueModifiers when it is called, as
// cgBoard::Evaluate does.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "chess/rules/BitboardTables.h"
#include "chess/rules/ChessTypes.h"
#include "chess/rules/EnPassantRule.h"
#include "chess/rules/FastMove.h"
#include "chess/rules/MoveTables.h"
#include "chess/rules/cgSimpleMove.h"

namespace chess {

class cgBoard;

class FastBoard {
public:
    explicit FastBoard(const cgBoard& board);

    // --- Moves
    // Entries a buffer given to the list operations must hold.
    int listCapacity() const;
    // Write the list into `out` and return its length.
    int findLegalMoves(bool asWhite, FastMove* out);
    // findLegalMoves' moves before its sort, in generation order: ordering them
    // by positionalVal, highest first with ties kept in order, gives its list.
    int findLegalMovesUnsorted(bool asWhite, FastMove* out) { return generate(asWhite, out, false); }
    // The moves findLegalMoves lists first: the captures of weight
    // AlphaBeta_Weight_Capture, en passant included, in generation order and
    // kept by the same rules, without the placeholder. -1 when they cannot be
    // told apart cheaply: more kings than the lookups handle, or a step that
    // weighs as much as a capture.
    int findLegalCaptures(bool asWhite, FastMove* out);
    // The same list piece by piece, so that a search cut off by an early
    // capture looks no further. beginCaptures is false where findLegalCaptures
    // gives -1; then each nextCaptures writes the kept captures of the next
    // piece that has any and returns their number, 0 after the last. Moves may
    // be made and taken back in between, but no other list be asked for.
    bool beginCaptures(bool asWhite);
    int nextCaptures(FastMove* out);
    int findStrictLegalMoves(bool asWhite, FastMove* out);
    // The length findStrictLegalMoves would return, with the same counter
    // changes, without ordering the list (perft's last ply).
    int countStrictLegalMoves(bool asWhite);
    // Writes capturedType and queened into a king move it plays, as cgBoard does.
    bool verifyLegality(FastMove& testMove);
    bool isChecked(bool asWhite);

    // --- Make and unmake; move() writes capturedType and queened into `move`.
    void move(FastMove& move);
    void revert();  // of the last move played here and not taken back; asserted in debug builds

    // --- Position
    bool whiteTurnToMove() const { return _whiteTurnToMove; }
    int64_t moveCount() const { return _moveCount; }
    int64_t revertCount() const { return _revertCount; }
    const int8_t* squares() const { return _squares.data(); }
    int squareCount() const { return static_cast<int>(_squares.size()); }
    uint8_t illegalCellIndex() const { return _illegalCellIndex; }
    int Evaluate() const;  // as cgBoard::Evaluate
    // The part of Evaluate that the castling counters and flags give: rights
    // still held and the castled bonus, White positive.
    int castlingScore() const { return _castlingScore; }
    // castlingScore() as it would be after move(m), without playing it.
    int castlingScoreAfter(const FastMove& m) const;

    // --- Conversion to and from the shared records of the public API
    static FastMove fromRecord(const cgSimpleMove& record);
    static cgMovePtr toRecord(const FastMove& move);

private:
    static constexpr int kMaxKingsLookedFrom = 4;
    static bool sameColour(int8_t a, int8_t b) { return (a > 0) == (b > 0); }

    // --- Lists, from either generator (FastBoard.cpp)
    int generate(bool asWhite, FastMove* out, bool ordered);
    int finishList(FastMove* out, int count, bool ordered) const;

    // --- Generation by move sets, for every board (FastBoardSets.cpp):
    // each own piece's set walked against the squares, checks and pins looked
    // up from the kings (or from every enemy move, with many kings).
    struct Pin {
        uint8_t square;
        uint8_t attacker;
        const int16_t* ray;  // the pinned piece may stay on these squares (or take the attacker)
        int length;
    };
    struct EnemySink;
    struct KingSquares;
    int generateBySets(bool asWhite, FastMove* out, bool ordered);
    bool beginCapturesBySets(bool asWhite);
    int nextCapturesBySets(FastMove* out);
    void startGeneration();
    template <class Sink>
    void walkSet(int8_t piece, uint8_t from, Sink& sink) const;  // FastBoardWalk.h
    void onCrossingTarget(bool asWhite, uint8_t to);
    bool reachesAny(int slot, uint8_t square, bool white) const;
    void lookFromKing(bool asWhite, uint8_t king);
    bool attackedByNonPawn(bool asWhite, uint8_t square) const;
    bool unsafeForKing(bool asWhite, uint8_t square) const;
    void applyPin(bool asWhite, uint8_t attacker, uint8_t pinned, const int16_t* rayStart);
    bool keepOwnMove(bool asWhite, const FastMove& move) const;
    bool mayCapture(int8_t piece, uint8_t from, const uint64_t* enemySquares) const;
    void findKings(bool asWhite, KingSquares& kings) const;

    // --- Generation on bitboards (FastBoardBitboards.cpp), for boards of up
    // to 64 squares whose rays run one way through the indices and do not
    // cross: each piece code's squares one bitboard, attacks, checks and pins
    // worked out a bitboard at a time.
    int generateBitboards(bool asWhite, FastMove* out, bool ordered);
    bool beginCapturesBitboards(bool asWhite);
    int nextCapturesBitboards(FastMove* out);
    void linesFromKings(bool asWhite);
    template <bool kWhite>
    void linesFromKingsOf();
    void linesFromSliders(bool asWhite, uint8_t king, const uint64_t* between, uint64_t sliders);
    const uint64_t* betweenOf(int slot, uint8_t square) const { return _bitboardTables->betweenOf(slot, square); }
    bool attackedByNonPawnBitboards(bool asWhite, uint8_t square) const;
    template <bool kWhite>
    bool attackedByNonPawnOf(uint8_t square) const;
    bool attacksBitboards(bool side, uint8_t target) const;
    uint64_t allowedTargets(uint8_t from) const;
    using BitboardSet = BitboardTables::Set;
    const BitboardSet& bitboardSet(int8_t code, uint8_t square) const { return _bitboardTables->set(code, square); }
    static FastMove captureBy(const FastMove& step, int8_t target);
    int addSlides(const BitboardSet& set, uint64_t enemies, uint64_t allowed, FastMove* out, int count) const;
    int addLeaps(const BitboardSet& set, uint64_t enemies, uint64_t allowed, FastMove* out, int count) const;
    int addPawnMoves(const BitboardSet& set, uint8_t from, uint64_t enemies, uint64_t victims, uint64_t allowed,
                     FastMove* out, int count) const;
    template <bool kWhite>
    int addKingSteps(const BitboardSet& set, uint64_t enemies, FastMove* out, int count) const;
    int addCapturesInSetOrder(const BitboardSet& set, uint8_t from, uint64_t targets, FastMove* out) const;
    uint64_t pieces(int code) const { return _byCode[code + 6]; }
    const uint64_t* reach(uint8_t square) const { return _reach + square * 7; }

    // --- Legality (FastBoardLegality.cpp)
    bool attacks(bool side, uint8_t target) const;

    // --- Making and taking back moves (FastBoardMoves.cpp)
    void findEnPassant(uint8_t from, uint8_t to);
    void moveSquares(FastMove& m);
    void revertSquares(const FastMove& m);
    void stepBitboards(FastMove& m);
    void unstepBitboards(const FastMove& m);
    void lift(uint8_t square);
    void drop(uint8_t square);
    void liftMove(const FastMove& m);
    void dropMove(const FastMove& m);
    void refreshOccupied(uint8_t square);
    void refreshOccupied(const FastMove& m);
    static bool movesKings(const FastMove& m, int8_t mover) {
        return kindOf(mover) == Piece::King || kindOf(m.capturedType) == Piece::King || m.kind == FastMove::Castling;
    }

    // --- Castling (FastBoardCastling.cpp): the candidates, the attacks that
    // refuse them, the counters and the score they give.
    struct CastlingState;
    CastlingState castlingState() const;
    void findCastlingCandidates(bool asWhite);
    void refuseAttackedCastling(bool asWhite);
    bool enemyReaches(bool asWhite, uint8_t square) const;
    int addCastling(bool asWhite, FastMove* out, int count) const;
    int8_t rookOf(bool white) const { return pieceOf(white, Piece::Rook); }
    // Only castling and king and rook moves change the counters and flags castlingScore reads.
    static bool countsForCastling(const FastMove& m, int8_t mover) {
        return kindOf(mover) == Piece::Rook || kindOf(mover) == Piece::King || m.kind == FastMove::Castling;
    }
    void countCastlingMove(int8_t piece, uint8_t from, int delta);
    void addRookCounter(int8_t piece, uint8_t from, int delta);
    int scoreOfCastlingState() const;  // castlingScore() worked out from the counters and flags
    int8_t castlingArrival(const FastMove& m) const;
    int castlingScoreAfterCastling(const FastMove& m) const;

    // --- State
    std::shared_ptr<const MoveTables> _tables;
    std::vector<int8_t> _squares;
    size_t _squareCount;  // _squares.size(), read at every move
    // By colour (0 black, 1 white): bit i % 64 of word i / 64 is set while
    // square i holds a piece of that colour, so generation visits only those.
    std::vector<uint64_t> _occupied[2];
    // Each move played here with the en passant square and victim before it.
    struct alignas(8) Played {  // aligned so that records copy as whole words
        FastMove move;
        uint8_t enPassantSquare;
        uint8_t enPassantCapturesOn;
        bool stepped;  // played by stepBitboards
    };
    std::vector<Played> _history;

    int64_t _moveCount;
    int64_t _revertCount;
    bool _whiteTurnToMove;
    bool _whiteHasCastled;
    bool _blackHasCastled;
    bool _castlingAllowed;
    uint8_t _width;
    uint8_t _illegalCellIndex;
    uint8_t _whitePromotionBelow;
    uint8_t _blackPromotionAbove;
    uint8_t _halfwaySquare;
    EnPassantRule _enPassantRule;
    uint8_t _enPassantSquare = 0;
    uint8_t _enPassantCapturesOn = 0;

    // Index 0 black, 1 white.
    int _leftRookMoves[2];
    int _rightRookMoves[2];
    int _kingMoves[2];
    int _castlingScore = 0;  // castlingScore() of the counters and flags as they are
    std::vector<uint8_t> _rooksStart[2];
    uint8_t _kingStart[2];
    std::vector<uint8_t> _leftCross[2];
    std::vector<uint8_t> _rightCross[2];
    uint8_t _kingLeftTo[2];
    uint8_t _kingRightTo[2];
    uint8_t _rookLeftTo[2];
    uint8_t _rookRightTo[2];

    // Scratch of one findLegalMoves call. Squares are marked with the call's
    // stamp, so nothing needs clearing between calls.
    uint32_t _stamp = 0;
    std::vector<uint32_t> _nonPawnTarget;
    std::vector<uint32_t> _blockSquare;
    std::vector<Pin> _pins;
    int _checks = 0;
    bool _lookedFromKing = false;  // king safety from attackedByNonPawn, not from _nonPawnTarget
    bool _shortCandidate = false;
    bool _longCandidate = false;
    struct CaptureCursor {
        bool white = true;
        size_t word = 0;
        uint64_t bits = 0;  // own pieces of `word` not yet looked at
        uint64_t victims = 0;  // bitboard boards: the enemy's pieces but its kings
        uint8_t kings[kMaxKingsLookedFrom] = {};
        int kingCount = 0;
        bool lookedFromKings = false;
    };
    CaptureCursor _captures;  // of beginCaptures and nextCaptures
    // A side's king squares as beginCaptures last found them, while
    // _kingsVersion is unchanged: every move or take-back that moves or takes
    // a king changes it.
    struct KingSquares {
        uint64_t version = 0;
        uint8_t squares[kMaxKingsLookedFrom] = {};
        int count = 0;
        bool tooMany = false;
    };
    uint64_t _kingsVersion = 1;
    KingSquares _kingSquares[2];
    std::vector<FastMove> _replies;  // verifyLegality's and isChecked's list
    std::vector<FastMove> _scratch;  // countStrictLegalMoves' list
    bool _capturesApart;  // no step weighs as much as a capture

    // Bitboard boards only.
    bool _bitboards;
    uint64_t _byCode[13] = {};  // by piece code + 6
    uint64_t _colour[2] = {};   // 0 black, 1 white
    const uint64_t* _reach = nullptr;  // the tables' captureReach, by square * kSlots + slot
    const BitboardTables* _bitboardTables = nullptr;  // the tables', kept alive by _tables
    const BitboardSet* _setOn[64] = {};  // of the piece on each square, kept as moves are made and taken back
    // Checks and pins seen from one side's kings, kept while no move or
    // take-back changes the position: a node's captures and its other moves
    // share them.
    uint64_t _changes = 0;  // moves and take-backs so far
    uint64_t _linesAt = ~uint64_t{0};
    bool _linesWhite = false;
    uint64_t _blockSquares = 0;  // with one check: the checker and the squares between it and the king
    uint64_t _pinned = 0;
    uint64_t _pinnedMayGo[64];  // of each pinned square the squares it may move to, all for the others
    uint64_t _allowed = 0;  // where the check rule lets pieces other than kings move
    uint64_t _enPassantTarget = 0;   // the en passant square while it is empty
};

// Inline: asked for at nearly every node of the search.
inline bool FastBoard::beginCaptures(bool asWhite) {
    if (!_capturesApart) return false;
    return _bitboards ? beginCapturesBitboards(asWhite) : beginCapturesBySets(asWhite);
}

inline int FastBoard::nextCaptures(FastMove* out) { return _bitboards ? nextCapturesBitboards(out) : nextCapturesBySets(out); }

inline int FastBoard::generate(bool asWhite, FastMove* out, bool ordered) {
    return _bitboards ? generateBitboards(asWhite, out, ordered) : generateBySets(asWhite, out, ordered);
}

}  // namespace chess

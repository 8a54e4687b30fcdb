#pragma once
// The chess position with its history: squares, side to move, the moves played
// (any number can be taken back), the counters castling rights follow from,
// and the rule values derived from the board's width and height.
//
// The board never checks that a move it is asked to play is legal; the
// legal-move operations below decide what a side may play. Move records are
// shared: `move` stores the caller's record in the history and writes
// capturedType and queened into it.
//
// Square index: row by row from the top-left corner (0 is a8, 63 is h1 on the
// standard board). Piece codes: 0 empty, 1 pawn, 2 rook, 3 knight, 4 bishop,
// 5 queen, 6 king; positive white, negative black.
//
// For the search and perft, FastBoard (FastBoard.h) plays the same rules on
// compact records without allocating; it is built from a cgBoard.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "chess/rules/EnPassantRule.h"
#include "chess/rules/cgMoveSet.h"
#include "chess/rules/cgSimpleMove.h"

namespace chess {

class cgNotation;
class MoveTables;

class cgBoard {
public:
    // The standard starting position on 8x8 with castling allowed.
    cgBoard();
    // `positions` holds boardWidth * boardHeight piece codes; width at most 26
    // and width * height at most 254.
    cgBoard(std::vector<int8_t> positions, uint8_t boardWidth, uint8_t boardHeight, bool castlingAllowed);

    cgBoard(cgBoard&&) = default;
    cgBoard& operator=(cgBoard&&) = default;
    cgBoard(const cgBoard&) = delete;  // duplicate() is the independent copy
    cgBoard& operator=(const cgBoard&) = delete;

    // --- Position and history
    void findAllMoves();  // runs setup again over the current squares
    bool whiteTurnToMove() const { return _whiteTurnToMove; }
    void move(const cgMovePtr& move);
    void revert();
    cgBoard& revertToStart();
    cgBoard duplicate() const;
    void setDuplicateValues(uint8_t enPassantSquare, uint8_t enPassantCapturesOn, bool whiteTurnToMove,
                            int whiteLeftRookMoves, int whiteRightRookMoves, int blackLeftRookMoves,
                            int blackRightRookMoves, int whiteKingMoves, int blackKingMoves,
                            const std::vector<uint8_t>& blackRooksStart, const std::vector<uint8_t>& whiteRooksStart,
                            uint8_t blackKingStart, uint8_t whiteKingStart,
                            const std::vector<uint8_t>& whiteLeftCastleCrossSquares,
                            const std::vector<uint8_t>& whiteRightCastleCrossSquares,
                            const std::vector<uint8_t>& blackLeftCastleCrossSquares,
                            const std::vector<uint8_t>& blackRightCastleCrossSquares, uint8_t whiteKingLeftCastleTo,
                            uint8_t whiteKingRightCastleTo, uint8_t blackKingLeftCastleTo,
                            uint8_t blackKingRightCastleTo, uint8_t whiteRookLeftCastleTo,
                            uint8_t whiteRookRightCastleTo, uint8_t blackRookLeftCastleTo,
                            uint8_t blackRookRightCastleTo);
    EnPassantRule enPassantRule() const { return {_pawnDoubleMoveDistance, _halfwaySquare, boardWidth}; }
    // Counters and castled flag only, for the evaluation; not whether castling is legal now.
    bool longCastlingRights(bool white) const;
    bool shortCastlingRights(bool white) const;

    // --- Legal moves and check
    // Highest positionalVal first; equal weights keep generation order (squares
    // in index order, each piece's targets in move-set order, castling last).
    // Never empty: a side without moves gets the no-move placeholder.
    cgMoveList findLegalMoves(bool asWhite);
    // findLegalMoves without the moves that fail verifyLegality; may be empty.
    cgMoveList findStrictLegalMoves(bool asWhite);
    bool verifyLegality(const cgMovePtr& testMove);  // plays and takes back a king move
    bool isChecked(bool asWhite);
    cgMoveList _removeIllegalMoves(const cgMoveSet& moveSet);
    std::vector<uint8_t> _getFullRayFor(const cgMoveSet& set, uint8_t includesIndex) const;  // empty: none
    std::vector<uint8_t> _getRayIn(const cgMoveSet& mset, uint8_t to) const;
    std::vector<uint8_t> _getBlockAttackSquares(const cgSimpleMove& forMove);
    const cgMoveSet& _findMoveSetFor(int8_t piece, uint8_t indexPosition) const;

    // --- Evaluation: thousandths of a pawn, positive favours white.
    int Evaluate() const;

    // --- Notation and diagnostics
    void LoadGame(const cgNotation& notation);
    uint8_t IndexFromCellName(std::string_view p) const;  // 0 when no square has that name
    std::string moveToString(const cgSimpleMove& move) const;
    std::string boardToString() const;
    std::string boardToNeatString() const;

    // --- FEN (standard board). On error returns false with a message and leaves the board unchanged.
    bool loadFEN(std::string_view fen, std::string& error);
    std::string toFEN() const;

    // Flat copies of the move sets for FastBoard, built with the dictionary.
    const std::shared_ptr<const MoveTables>& moveTables() const { return _moveTables; }

    static const std::vector<int8_t> defaultStartPosition;

    // --- What the board keeps
    std::vector<int8_t> squares;
    cgMoveList moves;
    int64_t moveCount = 0;
    int64_t revertCount = 0;
    bool whiteHasCastled = false;
    bool blackHasCastled = false;
    uint8_t illegalCellIndex = 0;
    uint8_t boardWidth = 0;
    uint8_t boardHeight = 0;
    bool castlingAllowed = true;
    std::vector<std::string> SquareNames;
    uint8_t _enPassantSquare = 0;
    uint8_t _enPassantCapturesOn = 0;
    bool _whiteTurnToMove = true;
    // Rook and king move counters. Wider than a byte so that a long game
    // cannot wrap a counter back to 0 and revive castling rights.
    int _whiteLeftRookMoves = 0;
    int _whiteRightRookMoves = 0;
    int _blackLeftRookMoves = 0;
    int _blackRightRookMoves = 0;
    int _whiteKingMoves = 0;
    int _blackKingMoves = 0;
    std::vector<uint8_t> _blackRooksStart;
    std::vector<uint8_t> _whiteRooksStart;
    uint8_t _blackKingStart = 0;
    uint8_t _whiteKingStart = 0;
    std::vector<uint8_t> _whiteLeftCastleCrossSquares;
    std::vector<uint8_t> _whiteRightCastleCrossSquares;
    std::vector<uint8_t> _blackLeftCastleCrossSquares;
    std::vector<uint8_t> _blackRightCastleCrossSquares;
    uint8_t _whiteKingLeftCastleTo = 0;
    uint8_t _whiteKingRightCastleTo = 0;
    uint8_t _blackKingLeftCastleTo = 0;
    uint8_t _blackKingRightCastleTo = 0;
    uint8_t _whiteRookLeftCastleTo = 0;
    uint8_t _whiteRookRightCastleTo = 0;
    uint8_t _blackRookLeftCastleTo = 0;
    uint8_t _blackRookRightCastleTo = 0;
    uint8_t _whitePromotionBelow = 0;
    uint8_t _blackPromotionAbove = 0;
    uint8_t _pawnDoubleMoveDistance = 0;
    uint8_t _halfwaySquare = 0;
    std::map<std::string, cgMoveSet> _allHypotheticalMoves;

    // FEN move counters as read, and the history length at that point; the
    // counters written later are replayed from there.
    int fenHalfmoveClock = 0;
    int fenFullmoveNumber = 1;
    size_t fenHistoryLength = 0;

private:
    // One colour's castling fields: the paired white and black fields above
    // through references, so that code for either colour is written once.
    template <bool kConst>
    struct SideView {
        template <class T>
        using Ref = std::conditional_t<kConst, const T&, T&>;
        Ref<int> leftRookMoves;
        Ref<int> rightRookMoves;
        Ref<int> kingMoves;
        Ref<bool> hasCastled;
        Ref<std::vector<uint8_t>> rooksStart;  // [0] the left (long side) rook, [1] the right
        Ref<uint8_t> kingStart;
        Ref<std::vector<uint8_t>> leftCross;
        Ref<std::vector<uint8_t>> rightCross;
        Ref<uint8_t> kingLeftTo;
        Ref<uint8_t> kingRightTo;
        Ref<uint8_t> rookLeftTo;
        Ref<uint8_t> rookRightTo;
    };
    SideView<false> side(bool white);
    SideView<true> side(bool white) const;
    template <class Board>
    static auto sideOf(Board& board, bool white);

    void setup(uint8_t width, uint8_t height);
    void buildMoveSets();
    void findCastlingSquares(uint8_t kingStart, uint8_t rookStart, std::vector<uint8_t>& cross, uint8_t& kingTo,
                             uint8_t& rookTo) const;
    void updateEnPassantFromLastMove();
    void findCastlingCandidates(bool asWhite, bool& shortCastle, bool& longCastle) const;
    void keepAnswersToCheck(const cgMoveList& enemy, cgMoveList& own);
    cgMovePtr noMovePlaceholder() const;
    // FEN, one field each (cgBoardFEN.cpp).
    bool readCastling(const std::string& field, std::string& error);
    bool readEnPassant(const std::string& field, std::string& error);
    bool readCounters(const std::vector<std::string>& fields, std::string& error);
    std::string placementField() const;
    std::string castlingField() const;
    std::string enPassantField() const;
    std::string countersField() const;
    void applyPinRule(const cgSimpleMove& enemyMove, bool asWhite, cgMoveList& own);
    void addRookCounter(int8_t piece, uint8_t from, int delta);
    bool holdsKing(uint8_t square) const;

    std::shared_ptr<const MoveTables> _moveTables;
};

}  // namespace chess

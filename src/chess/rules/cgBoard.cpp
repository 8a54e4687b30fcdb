/*
 * Keeps the position as one signed byte per square, white positive and black negative, and plays
 * and takes back moves on it. Setup derives promotion limits, move sets and castling geometry from
 * the board's shape and the pieces' current squares. move() then writes into each record what it
 * captured or promoted, and revert() reads that back, so moves must be undone in last-in,
 * first-out order. The castling counters and flags kept by both also feed the rights tests and the
 * evaluation.
 */
#include "chess/rules/cgBoard.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "chess/rules/ChessLog.h"
#include "chess/rules/MoveTables.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"
#include "chess/rules/cgMoveGenerator.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {

// The move sets follow from the board's shape and the value tables their
// gains are read from. Boards of one shape share one set of tables (and the
// word tables laid out from them on first use), duplicates and search boards
// included, until the value tables change.
std::shared_ptr<const MoveTables> tablesForShape(int width, int height, int squareCount,
                                                 const std::map<std::string, cgMoveSet>& sets) {
    // The values are kept as copies, because the global tables can be changed in place and a
    // stored pointer would then compare equal to itself.
    struct Shared {
        std::vector<std::vector<int8_t>> values;
        std::shared_ptr<const MoveTables> tables;
    };
    const auto values = cgValueModifiers::positionTables();
    static std::mutex lock;
    static std::map<std::tuple<int, int, int>, Shared> shapes;
    // Held through the build as well, so two boards of a new shape cannot both lay out tables for
    // it.
    std::lock_guard guard(lock);
    Shared& shared = shapes[{width, height, squareCount}];
    const bool sameValues = std::equal(values.begin(), values.end(), shared.values.begin(), shared.values.end(),
                                       [](const std::vector<int8_t>* now, const std::vector<int8_t>& then) {
                                           return *now == then;
                                       });
    if (!sameValues) {  // also when the shape is new: no values yet
        shared.values.clear();
        for (const auto* table : values) shared.values.push_back(*table);
        // Boards that already hold the former tables keep them alive through their own shared_ptr;
        // only later requests get the new ones.
        shared.tables = std::make_shared<const MoveTables>(sets, squareCount);
    }
    return shared.tables;
}

}  // namespace

// Index 0 is the top left corner, a8, and 63 is h1, so white pawns move towards lower indices. The
// kinds are 1 pawn, 2 rook, 3 knight, 4 bishop, 5 queen and 6 king.
const std::vector<int8_t> cgBoard::defaultStartPosition = {
    -2, -3, -4, -5, -6, -4, -3, -2,  //
    -1, -1, -1, -1, -1, -1, -1, -1,  //
    0,  0,  0,  0,  0,  0,  0,  0,   //
    0,  0,  0,  0,  0,  0,  0,  0,   //
    0,  0,  0,  0,  0,  0,  0,  0,   //
    0,  0,  0,  0,  0,  0,  0,  0,   //
    1,  1,  1,  1,  1,  1,  1,  1,   //
    2,  3,  4,  5,  6,  4,  3,  2,   //
};

cgBoard::cgBoard() : cgBoard(defaultStartPosition, 8, 8, true) {}

// The squares must be in place before setup() runs, since it reads the rooks and kings from them.
// Their number should be width times height: the move sets are built per entry, the limits from
// the two dimensions.
cgBoard::cgBoard(std::vector<int8_t> positions, uint8_t width, uint8_t height, bool castling)
    : squares(std::move(positions)), castlingAllowed(castling) {
    setup(width, height);
}

// Takes the present squares as a new starting position: the rook counters, castling flags and
// castling squares are derived afresh, while the turn and the move history stay as they are.
void cgBoard::findAllMoves() { setup(boardWidth, boardHeight); }

// On an 8 by 8 board white promotes below 8 and black above (8 - 1) * 8 - 1 = 55, a pawn's double
// step spans 16, the halfway square is 32 and the illegal index is 65. These are stored in bytes,
// so height * width + 1 has to fit in 255.
void cgBoard::setup(uint8_t width, uint8_t height) {
    boardWidth = width;
    boardHeight = height;
    _whitePromotionBelow = width;
    _blackPromotionAbove = static_cast<uint8_t>((height - 1) * width - 1);
    _pawnDoubleMoveDistance = static_cast<uint8_t>(2 * width);
    _halfwaySquare = static_cast<uint8_t>((height / 2) * width);
    illegalCellIndex = static_cast<uint8_t>(height * width + 1);

    static const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";
    SquareNames.clear();
    // Ranks run downwards to match the square indices: name 0 is a8 and name 63 is h1. The letters
    // allow for 26 files.
    for (int rank = height; rank >= 1; --rank) {
        for (int file = 0; file < width; ++file) SquareNames.push_back(kLetters[file] + std::to_string(rank));
    }

    buildMoveSets();

    std::vector<uint8_t> blackRooks, whiteRooks;
    // The scan goes by rising index, so the first rook found becomes the left one and the second
    // the right. In the default position black has rooks on 0 and 7 with the king on 4, and white
    // has rooks on 56 and 63 with the king on 60. If a colour has several kings, the last one
    // found counts.
    for (size_t i = 0; i < squares.size(); ++i) {
        const auto index = static_cast<uint8_t>(i);
        switch (squares[i]) {
            case -2: blackRooks.push_back(index); break;
            case 2: whiteRooks.push_back(index); break;
            case -6: _blackKingStart = index; break;
            case 6: _whiteKingStart = index; break;
            default: break;
        }
    }

    // Starts from no castling at all: the flags say it is done and 255 marks a rook that does not
    // exist. The rights tests ask for a counter of 0 and a clear flag, so a side gains rights only
    // through the rook branches below.
    whiteHasCastled = true;
    blackHasCastled = true;
    _whiteLeftRookMoves = _whiteRightRookMoves = _blackLeftRookMoves = _blackRightRookMoves = 255;
    _whiteRooksStart = whiteRooks;
    _blackRooksStart = blackRooks;

    if (!whiteRooks.empty()) {
        findCastlingSquares(_whiteKingStart, whiteRooks[0], _whiteLeftCastleCrossSquares, _whiteKingLeftCastleTo,
                            _whiteRookLeftCastleTo);
        _whiteLeftRookMoves = 0;
        whiteHasCastled = false;
    }
    // Further rooks stay in the start list but get no castling squares or counter of their own.
    if (whiteRooks.size() >= 2) {
        findCastlingSquares(_whiteKingStart, whiteRooks[1], _whiteRightCastleCrossSquares, _whiteKingRightCastleTo,
                            _whiteRookRightCastleTo);
        _whiteRightRookMoves = 0;
    }
    if (!blackRooks.empty()) {
        findCastlingSquares(_blackKingStart, blackRooks[0], _blackLeftCastleCrossSquares, _blackKingLeftCastleTo,
                            _blackRookLeftCastleTo);
        _blackLeftRookMoves = 0;
        blackHasCastled = false;
    }
    if (blackRooks.size() >= 2) {
        findCastlingSquares(_blackKingStart, blackRooks[1], _blackRightCastleCrossSquares, _blackKingRightCastleTo,
                            _blackRookRightCastleTo);
        _blackRightRookMoves = 0;
    }
}

// Keys are the kind followed by the square, such as "512" for a queen on 12. Only pawns need a set
// per colour, "1" and "-1", because their direction differs; the other kinds share one.
void cgBoard::buildMoveSets() {
    const cgMoveGenerator generator(boardWidth, boardHeight);
    _allHypotheticalMoves.clear();
    for (size_t i = 0; i < squares.size(); ++i) {
        const int square = static_cast<int>(i);
        const auto from = static_cast<uint8_t>(i);
        const std::string index = std::to_string(square);
        _allHypotheticalMoves.insert_or_assign("5" + index, cgMoveSet(generator.EmulateQueenAt(square), from, 5));
        _allHypotheticalMoves.insert_or_assign("2" + index, cgMoveSet(generator.EmulateRookAt(square), from, 2));
        _allHypotheticalMoves.insert_or_assign("4" + index, cgMoveSet(generator.EmulateBishopAt(square), from, 4));
        _allHypotheticalMoves.insert_or_assign("3" + index, cgMoveSet(generator.EmulateKnightAt(square), from, 3));
        _allHypotheticalMoves.insert_or_assign("6" + index, cgMoveSet(generator.EmulateKingAt(square), from, 6));
        _allHypotheticalMoves.insert_or_assign("1" + index,
                                               cgMoveSet(generator.EmulatePawnAt(square, true), from, 1));
        _allHypotheticalMoves.insert_or_assign("-1" + index,
                                               cgMoveSet(generator.EmulatePawnAt(square, false), from, -1));
    }
    // Comes last because the flat tables look up each kind on each square and throw if one is
    // absent.
    _moveTables = tablesForShape(boardWidth, boardHeight, static_cast<int>(squares.size()), _allHypotheticalMoves);
}

// Collects the squares strictly between king and rook, then moves the king half of that distance,
// rounded, with the rook landing just inside it. King 60 and rook 56 give 59, 58 and 57, so half
// is (3 + 2) / 2 = 2, the king goes to 58 and the rook to 59. King 60 and rook 63 give 61 and 62,
// half is again 2, and they go to 62 and 61.
void cgBoard::findCastlingSquares(uint8_t kingStart, uint8_t rookStart, std::vector<uint8_t>& cross,
                                  uint8_t& kingTo, uint8_t& rookTo) const {
    cross.clear();
    const int step = rookStart <= kingStart ? -1 : 1;
    // The walk uses int, so a step left of square 0 gives -1 and ends it; a byte would wrap to
    // 255.
    for (int square = kingStart + step; square != rookStart && square >= 0; square += step) {
        cross.push_back(static_cast<uint8_t>(square));
    }
    const int half = (static_cast<int>(cross.size()) + 2) / 2;
    if (rookStart <= kingStart) {
        kingTo = static_cast<uint8_t>(kingStart - half);
        rookTo = static_cast<uint8_t>(kingStart - half + 1);
    } else {
        kingTo = static_cast<uint8_t>(kingStart + half);
        rookTo = static_cast<uint8_t>(kingStart + half - 1);
    }
}

const cgMoveSet& cgBoard::_findMoveSetFor(int8_t piece, uint8_t indexPosition) const {
    // Black pieces other than the pawn use the positive key, so -3 on square 12 reads "312". An
    // empty square has no set, and at() throws for it.
    const int kind = piece >= -1 ? piece : -piece;
    return _allHypotheticalMoves.at(std::to_string(kind) + std::to_string(indexPosition));
}

// Plays the record and fills in its capturedType and queened for revert(). The history shares the
// caller's record rather than copying it, so it must not be altered or played again while it is
// still in the history.
void cgBoard::move(const cgMovePtr& record) {
    if (!record) {
        ChessLog::log("move is NULL");
        return;
    }
    // Stored before the off-board test, so that each call with a record is matched by one
    // revert(). A placeholder does not pass the turn, and revert() likewise leaves the turn alone
    // for it.
    moves.push_back(record);
    ++moveCount;
    cgSimpleMove& m = *record;
    // Off-board records (the no-move placeholder) are kept in the history and change nothing.
    if (m.to == illegalCellIndex || m.to >= squares.size() || m.from >= squares.size()) return;

    if (auto* castling = dynamic_cast<cgCastlingMove*>(&m)) {
        // The rook is read first because the king may land on its square. With king 60 and rook 61
        // nothing lies between, so the king goes to 61 and the rook to 60.
        const int8_t rook = squares[castling->secondFrom];
        squares[m.to] = squares[m.from];
        squares[m.from] = 0;
        squares[castling->secondTo] = rook;
        // Clears the origin only if a rook is still there. In the case of king 60 and rook 61 it
        // now holds the king, which an unconditional clear would erase.
        if (std::abs(squares[castling->secondFrom]) == 2) squares[castling->secondFrom] = 0;
        (_whiteTurnToMove ? whiteHasCastled : blackHasCastled) = true;
    } else {
        // Must precede the overwrite on the next line, or the captured piece would be lost to
        // revert().
        m.capturedType = squares[m.to];
        squares[m.to] = squares[m.from];
        squares[m.from] = 0;
    }
    if (auto* enPassant = dynamic_cast<cgEnPassantMove*>(&m)) {
        // The target square of an en passant capture is empty, so the 0 stored above is replaced
        // by the pawn taken beside it. A white pawn going from 28 to 19 takes the pawn on 27.
        m.capturedType = squares[enPassant->attackingSquare];
        squares[enPassant->attackingSquare] = 0;
    }
    // Tested after the piece has arrived, so captures onto the last row promote too. The flag is
    // needed because a queen on the target does not show that a pawn set out.
    if (m.to < _whitePromotionBelow && squares[m.to] == 1) {
        squares[m.to] = 5;
        m.queened = true;
    } else if (m.to > _blackPromotionAbove && squares[m.to] == -1) {
        squares[m.to] = -5;
        m.queened = true;
    }
    // For castling this is the king, so castling adds to the king's counter and not to a rook's.
    const int8_t piece = squares[m.to];
    addRookCounter(piece, m.from, 1);
    if (kindOf(piece) == Piece::King) ++side(piece > 0).kingMoves;
    // Flipped last, since the castling branch uses the turn to tell whose flag to set.
    _whiteTurnToMove = !_whiteTurnToMove;
}

// Undoes the latest move by the steps of move() in reverse, and does nothing on an empty history.
void cgBoard::revert() {
    if (moves.empty()) return;
    ++revertCount;
    const cgMovePtr record = moves.back();
    const cgSimpleMove& m = *record;
    if (m.to == illegalCellIndex || m.to >= squares.size() || m.from >= squares.size()) {
        moves.pop_back();
        return;
    }

    if (const auto* castling = dynamic_cast<const cgCastlingMove*>(&m)) {
        // Mirrors the castling branch of move(), with the same care for shared squares: the rook
        // is read before the king returns, and its castled square is cleared only if it still
        // holds a rook. The turn has already passed on, so white to move means that black castled.
        const int8_t rook = squares[castling->secondTo];
        squares[m.from] = squares[m.to];
        if (m.to != m.from) squares[m.to] = 0;
        squares[castling->secondFrom] = rook;
        if (std::abs(squares[castling->secondTo]) == 2) squares[castling->secondTo] = 0;
        (_whiteTurnToMove ? blackHasCastled : whiteHasCastled) = false;
    } else {
        squares[m.from] = squares[m.to];
        squares[m.to] = m.capturedType;
        if (const auto* enPassant = dynamic_cast<const cgEnPassantMove*>(&m)) {
            // The line above put the captured pawn on the target square; it belongs on
            // attackingSquare, and the target goes back to empty.
            squares[enPassant->attackingSquare] = m.capturedType;
            squares[m.to] = 0;
        }
    }
    // The pawn's colour follows from its row: promotions start beside the far edge.
    if (m.queened) squares[m.from] = m.from > _halfwaySquare ? -1 : 1;
    // Read after the board is restored, so it is the same piece that move() counted, and the same
    // from square selects the same counter.
    const int8_t piece = squares[m.from];
    addRookCounter(piece, m.from, -1);
    if (kindOf(piece) == Piece::King) --side(piece > 0).kingMoves;
    moves.pop_back();
    _whiteTurnToMove = !_whiteTurnToMove;
}

// Counts by square and not by rook: whichever rook of that colour leaves a starting square changes
// that side's counter. move() passes 1 and revert() -1, so the count returns to 0 once the moves
// are undone and the rights come back.
void cgBoard::addRookCounter(int8_t piece, uint8_t from, int delta) {
    if (kindOf(piece) != Piece::Rook) return;
    const auto rooks = side(piece > 0);
    if (!rooks.rooksStart.empty() && from == rooks.rooksStart[0]) {
        rooks.leftRookMoves += delta;
    } else if (rooks.rooksStart.size() >= 2 && from == rooks.rooksStart[1]) {
        rooks.rightRookMoves += delta;
    }
}

// Gathers one colour's fields into a view of references, so that writes through it reach the
// board; a const board gives a read-only view. The values are matched by position, so their order
// must follow the members of SideView, and both colours must list them alike.
template <class Board>
auto cgBoard::sideOf(Board& board, bool white) {
    using View = SideView<std::is_const_v<Board>>;
    if (white) {
        return View{board._whiteLeftRookMoves,         board._whiteRightRookMoves,
                    board._whiteKingMoves,             board.whiteHasCastled,
                    board._whiteRooksStart,            board._whiteKingStart,
                    board._whiteLeftCastleCrossSquares, board._whiteRightCastleCrossSquares,
                    board._whiteKingLeftCastleTo,      board._whiteKingRightCastleTo,
                    board._whiteRookLeftCastleTo,      board._whiteRookRightCastleTo};
    }
    return View{board._blackLeftRookMoves,         board._blackRightRookMoves,
                board._blackKingMoves,             board.blackHasCastled,
                board._blackRooksStart,            board._blackKingStart,
                board._blackLeftCastleCrossSquares, board._blackRightCastleCrossSquares,
                board._blackKingLeftCastleTo,      board._blackKingRightCastleTo,
                board._blackRookLeftCastleTo,      board._blackRookRightCastleTo};
}

cgBoard::SideView<false> cgBoard::side(bool white) { return sideOf(*this, white); }
cgBoard::SideView<true> cgBoard::side(bool white) const { return sideOf(*this, white); }

cgBoard& cgBoard::revertToStart() {
    // The count is taken first because each revert() shortens the history.
    const size_t count = moves.size();
    for (size_t i = 0; i < count; ++i) revert();
    return *this;
}

// The constructor treats the current squares as a start position, so a rook that has wandered
// would be taken for one at home. setDuplicateValues() therefore puts back the real counters, turn
// and castling squares afterwards.
cgBoard cgBoard::duplicate() const {
    cgBoard copy(squares, boardWidth, boardHeight, castlingAllowed);
    copy.moves.reserve(moves.size());
    // Records are cloned, since move() writes into them and two boards must not share that state.
    for (const auto& record : moves) copy.moves.push_back(record->duplicate());
    copy.setDuplicateValues(_enPassantSquare, _enPassantCapturesOn, _whiteTurnToMove, _whiteLeftRookMoves,
                            _whiteRightRookMoves, _blackLeftRookMoves, _blackRightRookMoves, _whiteKingMoves,
                            _blackKingMoves, _blackRooksStart, _whiteRooksStart, _blackKingStart, _whiteKingStart,
                            _whiteLeftCastleCrossSquares, _whiteRightCastleCrossSquares,
                            _blackLeftCastleCrossSquares, _blackRightCastleCrossSquares, _whiteKingLeftCastleTo,
                            _whiteKingRightCastleTo, _blackKingLeftCastleTo, _blackKingRightCastleTo,
                            _whiteRookLeftCastleTo, _whiteRookRightCastleTo, _blackRookLeftCastleTo,
                            _blackRookRightCastleTo);
    copy.fenHalfmoveClock = fenHalfmoveClock;
    copy.fenFullmoveNumber = fenFullmoveNumber;
    copy.fenHistoryLength = fenHistoryLength;
    return copy;
}

// Many neighbouring parameters have the same type, so a swapped pair would still compile. Note
// that the rook and king starts come black first, whereas the counters come white first.
void cgBoard::setDuplicateValues(uint8_t enPassantSquare, uint8_t enPassantCapturesOn, bool whiteTurnToMove,
                                 int whiteLeftRookMoves, int whiteRightRookMoves, int blackLeftRookMoves,
                                 int blackRightRookMoves, int whiteKingMoves, int blackKingMoves,
                                 const std::vector<uint8_t>& blackRooksStart,
                                 const std::vector<uint8_t>& whiteRooksStart, uint8_t blackKingStart,
                                 uint8_t whiteKingStart, const std::vector<uint8_t>& whiteLeftCastleCrossSquares,
                                 const std::vector<uint8_t>& whiteRightCastleCrossSquares,
                                 const std::vector<uint8_t>& blackLeftCastleCrossSquares,
                                 const std::vector<uint8_t>& blackRightCastleCrossSquares,
                                 uint8_t whiteKingLeftCastleTo, uint8_t whiteKingRightCastleTo,
                                 uint8_t blackKingLeftCastleTo, uint8_t blackKingRightCastleTo,
                                 uint8_t whiteRookLeftCastleTo, uint8_t whiteRookRightCastleTo,
                                 uint8_t blackRookLeftCastleTo, uint8_t blackRookRightCastleTo) {
    _enPassantSquare = enPassantSquare;
    _enPassantCapturesOn = enPassantCapturesOn;
    _whiteTurnToMove = whiteTurnToMove;
    _whiteLeftRookMoves = whiteLeftRookMoves;
    _whiteRightRookMoves = whiteRightRookMoves;
    _blackLeftRookMoves = blackLeftRookMoves;
    _blackRightRookMoves = blackRightRookMoves;
    _whiteKingMoves = whiteKingMoves;
    _blackKingMoves = blackKingMoves;
    _blackRooksStart = blackRooksStart;
    _whiteRooksStart = whiteRooksStart;
    _blackKingStart = blackKingStart;
    _whiteKingStart = whiteKingStart;
    _whiteLeftCastleCrossSquares = whiteLeftCastleCrossSquares;
    _whiteRightCastleCrossSquares = whiteRightCastleCrossSquares;
    _blackLeftCastleCrossSquares = blackLeftCastleCrossSquares;
    _blackRightCastleCrossSquares = blackRightCastleCrossSquares;
    _whiteKingLeftCastleTo = whiteKingLeftCastleTo;
    _whiteKingRightCastleTo = whiteKingRightCastleTo;
    _blackKingLeftCastleTo = blackKingLeftCastleTo;
    _blackKingRightCastleTo = blackKingRightCastleTo;
    _whiteRookLeftCastleTo = whiteRookLeftCastleTo;
    _whiteRookRightCastleTo = whiteRookRightCastleTo;
    _blackRookLeftCastleTo = blackRookLeftCastleTo;
    _blackRookRightCastleTo = blackRookRightCastleTo;
}

// Tells only whether king and left rook have stayed put and the side has not castled. Squares in
// between, checks and castlingAllowed are not looked at. A missing rook fails through its counter
// of 255.
bool cgBoard::longCastlingRights(bool white) const {
    return white ? _whiteKingMoves == 0 && _whiteLeftRookMoves == 0 && !whiteHasCastled
                 : _blackKingMoves == 0 && _blackLeftRookMoves == 0 && !blackHasCastled;
}

bool cgBoard::shortCastlingRights(bool white) const {
    return white ? _whiteKingMoves == 0 && _whiteRightRookMoves == 0 && !whiteHasCastled
                 : _blackKingMoves == 0 && _blackRightRookMoves == 0 && !blackHasCastled;
}

// Sums material, square values and bonuses in white's favour: a positive score is good for white,
// whoever is to move. The squares are read afresh on each call, and nothing on the board changes.
int cgBoard::Evaluate() const {
    int score = 0;
    int whiteBishops = 0, blackBishops = 0, whiteRooks = 0, blackRooks = 0;
    const auto& pawn = cgValueModifiers::Positions_Pawn;
    const auto& rook = cgValueModifiers::Positions_Rook;
    const auto& knight = cgValueModifiers::Positions_Knight;
    const auto& bishop = cgValueModifiers::Positions_Bishop;
    // Squares beyond a table read 0 rather than past its end; the search
    // resizes the tables to the board before it evaluates.
    auto at = [](const std::vector<int8_t>& table, size_t i) { return i < table.size() ? table[i] : 0; };
    for (size_t i = 0; i < squares.size(); ++i) {
        switch (squares[i]) {
            case 1: score += cgValueModifiers::Value_Pawn + at(pawn, i); break;
            case 2: score += cgValueModifiers::Value_Rook + at(rook, i); ++whiteRooks; break;
            case 3: score += cgValueModifiers::Value_Knight + at(knight, i); break;
            case 4: score += cgValueModifiers::Value_Bishop + at(bishop, i); ++whiteBishops; break;
            // Queens and kings score their plain value, with no square table.
            case 5: score += cgValueModifiers::Value_Queen; break;
            case 6: score += cgValueModifiers::Value_King; break;
            case -1: score -= cgValueModifiers::Value_Pawn + at(pawn, i); break;
            case -2: score -= cgValueModifiers::Value_Rook + at(rook, i); ++blackRooks; break;
            case -3: score -= cgValueModifiers::Value_Knight + at(knight, i); break;
            case -4: score -= cgValueModifiers::Value_Bishop + at(bishop, i); ++blackBishops; break;
            case -5: score -= cgValueModifiers::Value_Queen; break;
            case -6: score -= cgValueModifiers::Value_King; break;
            default: break;
        }
    }
    // Paid once from two pieces up, so a third bishop or rook adds nothing more.
    if (whiteBishops >= 2) score += cgValueModifiers::Value_BishopPairBonus;
    if (blackBishops >= 2) score -= cgValueModifiers::Value_BishopPairBonus;
    if (whiteRooks >= 2) score += cgValueModifiers::Value_RookPairBonus;
    if (blackRooks >= 2) score -= cgValueModifiers::Value_RookPairBonus;
    // Rights require that the side has not castled, so one side never collects both a rights bonus
    // and the castled bonus below.
    if (longCastlingRights(true)) score += cgValueModifiers::Value_CastlingLongRights;
    if (shortCastlingRights(true)) score += cgValueModifiers::Value_CastlingShortRights;
    if (longCastlingRights(false)) score -= cgValueModifiers::Value_CastlingLongRights;
    if (shortCastlingRights(false)) score -= cgValueModifiers::Value_CastlingShortRights;
    if (blackHasCastled) score -= cgValueModifiers::Value_Castle;
    if (whiteHasCastled) score += cgValueModifiers::Value_Castle;
    return score;
}

}  // namespace chess

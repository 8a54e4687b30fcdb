// cgBoard: reading and writing FEN positions of the standard board.
#include <cctype>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "chess/rules/ChessTypes.h"
#include "chess/rules/cgBoard.h"

namespace chess {

namespace {

// Far beyond any game's length, and far from int's limit when moves are counted on.
constexpr int kMaxFenCounter = 99999;

// White's letters are capitals, Black's small; 0 for anything else.
int8_t codeOfLetter(char letter) {
    // Each kind is tried in both cases, so a character that matches none, a digit for instance,
    // falls through to 0. That is also the code of an empty square, which is why readRanks handles
    // digits before it asks here.
    for (Piece::Kind kind : {Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen, Piece::King}) {
        if (letter == letterOf(kind)) return pieceOf(true, kind);
        if (letter == std::tolower(static_cast<unsigned char>(letterOf(kind)))) return pieceOf(false, kind);
    }
    return 0;
}

// The sign alone picks the case: 3 gives the knight's capital and -3 the same letter in lower
// case. Empty squares have to be dealt with by the caller, as placementField does.
char letterOfCode(int8_t code) {
    const char letter = letterOf(kindOf(code));
    return code > 0 ? letter : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

// Accepts the text only if the parse consumes all of it, so "12x" fails because `end` stops at the
// x. Empty text and numbers too large for an int fail in from_chars, and "-1" parses but is below
// `least`. `value` may already be overwritten when the result is false.
bool readCounter(std::string_view text, int least, int& value) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size() && value >= least && value <= kMaxFenCounter;
}

// Compares row and column distance instead of index distance, since neighbouring indices can lie
// on different rows: 7 (h8) and 8 (a7) are one apart but seven columns away. Both kings must be on
// the board, which refusePlacement checks before calling this.
bool kingsAdjacent(const std::vector<int8_t>& squares) {
    const auto at = [&squares](int8_t king) {
        return static_cast<int>(std::find(squares.begin(), squares.end(), king) - squares.begin());
    };
    const int white = at(pieceOf(true, Piece::King));
    const int black = at(pieceOf(false, Piece::King));
    return std::abs(white / 8 - black / 8) <= 1 && std::abs(white % 8 - black % 8) <= 1;
}

// Squares are appended in reading order. FEN starts at a8 and ends at h1, just as the board's
// index does, so no reordering is needed. `files` counts the squares of the current rank and
// `rank` exists for the messages and the final count.
bool readRanks(std::string_view text, std::vector<int8_t>& squares, std::string& error) {
    squares.clear();
    int rank = 8;
    int files = 0;
    for (char c : text) {
        if (c == '/') {
            if (files != 8) {
                error = "rank " + std::to_string(rank) + " has " + std::to_string(files) + " squares, not 8";
                return false;
            }
            // Surplus ranks are not refused here. They take `rank` below 1, and the test after the
            // loop catches that.
            --rank;
            files = 0;
        } else if (c >= '1' && c <= '8') {
            // Only 1 to 8 count as runs of empty squares; 0 and 9 end up in the unknown letter
            // branch.
            files += c - '0';
            squares.insert(squares.end(), static_cast<size_t>(c - '0'), 0);
        } else if (codeOfLetter(c) != 0) {
            ++files;
            squares.push_back(codeOfLetter(c));
        } else {
            error = std::string("unknown piece letter '") + c + "'";
            return false;
        }
        // Tested after every character, so a rank such as "p8" is refused as soon as it reaches 9
        // squares.
        if (files > 8) {
            error = "rank " + std::to_string(rank) + " has more than 8 squares";
            return false;
        }
    }
    // The last rank has no slash after it, so its length is checked here. Eight ranks mean seven
    // slashes, which bring `rank` from 8 down to 1.
    if (rank != 1 || files != 8) {
        error = "the placement needs 8 ranks of 8 squares";
        return false;
    }
    return true;
}

// Placements no game reaches.
bool refusePlacement(const std::vector<int8_t>& squares, std::string& error) {
    // The king count comes first because kingsAdjacent looks up one king of each colour and relies
    // on finding it.
    for (int8_t king : {pieceOf(true, Piece::King), pieceOf(false, Piece::King)}) {
        if (std::count(squares.begin(), squares.end(), king) != 1) {
            error = std::string("there must be exactly one ") + (king > 0 ? "white" : "black") + " king";
            return true;
        }
    }
    // One loop covers both edge ranks: indices 0 to 7 for rank 8 and 56 to 63 for rank 1.
    for (int i = 0; i < 8; ++i) {
        if (kindOf(squares[kA8 + i]) == Piece::Pawn || kindOf(squares[kA1 + i]) == Piece::Pawn) {
            error = "a pawn stands on the first or last rank";
            return true;
        }
    }
    if (kingsAdjacent(squares)) {
        error = "the kings stand on adjacent squares";
        return true;
    }
    return false;
}

// The order matters: refusePlacement indexes all 64 squares, which exist only once readRanks has
// succeeded.
bool readPlacement(std::string_view text, std::vector<int8_t>& squares, std::string& error) {
    return readRanks(text, squares, error) && !refusePlacement(squares, error);
}

bool readSideToMove(const std::string& text, bool& white, std::string& error) {
    if (text != "w" && text != "b") {
        error = "the side to move must be w or b, not '" + text + "'";
        return false;
    }
    white = text == "w";
    return true;
}

}  // namespace

// Everything is read into a separate board, `next`, which replaces this one only after the last
// check. An early return therefore needs no undoing.
bool cgBoard::loadFEN(std::string_view fen, std::string& error) {
    std::vector<std::string> fields;
    std::istringstream stream{std::string(fen)};
    // Extraction skips any run of whitespace, so repeated or leading spaces do not produce empty
    // fields. The readers below can count on at least one character in each.
    for (std::string field; stream >> field;) fields.push_back(field);
    if (fields.size() < 4 || fields.size() > 6) {
        error = "FEN needs 4 to 6 fields: placement, side, castling, en passant, halfmove clock, move number";
        return false;
    }
    std::vector<int8_t> placement;
    bool whiteToMove = true;
    if (!readPlacement(fields[0], placement, error) || !readSideToMove(fields[1], whiteToMove, error)) return false;
    cgBoard next(placement, 8, 8, true);
    // Has to be set before readEnPassant, which works out from it which side made the double step.
    next._whiteTurnToMove = whiteToMove;
    if (!next.readCastling(fields[2], error) || !next.readEnPassant(fields[3], error) ||
        !next.readCounters(fields, error)) {
        return false;
    }
    // The side to move could take that king at once: no game leads here.
    if (next.isChecked(!next._whiteTurnToMove)) {
        error = std::string("the side not to move (") + (next._whiteTurnToMove ? "black" : "white") +
                ") is in check";
        return false;
    }
    // An en passant target has put one step into the history, so this is 1 or 0. Starting the
    // count here keeps that step out of the counters written later.
    next.fenHistoryLength = next.moves.size();
    // The running totals carry on across a load; `next` started with its own.
    next.moveCount = moveCount;
    next.revertCount = revertCount;
    *this = std::move(next);
    return true;
}

bool cgBoard::readCastling(const std::string& castling, std::string& error) {
    if (castling != "-") {
        // Each letter must belong to the set and must not occur again further on, so "KK" is
        // refused. The order of the letters is free: "qK" is accepted.
        for (size_t i = 0; i < castling.size(); ++i) {
            if (std::string_view("KQkq").find(castling[i]) == std::string_view::npos ||
                castling.find(castling[i], i + 1) != std::string::npos) {
                error = "castling availability must be '-' or letters of KQkq, not '" + castling + "'";
                return false;
            }
        }
    }
    for (bool white : {true, false}) {
        // With "-" neither letter is found for either colour, so both sides take the branch that
        // removes all rights.
        const bool shortSide = castling.find(white ? 'K' : 'k') != std::string::npos;
        const bool longSide = castling.find(white ? 'Q' : 'q') != std::string::npos;
        const auto mine = side(white);
        if (!shortSide && !longSide) {
            // One counted king move is enough to rule out both castlings, because
            // findCastlingCandidates demands a count of 0. The rook fields can stay as they are.
            mine.kingMoves = 1;
            continue;
        }
        const uint8_t king = white ? kE1 : kE8;
        const uint8_t left = white ? kA1 : kA8;
        const uint8_t right = white ? kH1 : kH8;
        const int8_t rook = pieceOf(white, Piece::Rook);
        // Only the rooks whose right is claimed are checked; with "K" alone the a1 square may hold
        // anything.
        if (squares[king] != pieceOf(white, Piece::King) || (shortSide && squares[right] != rook) ||
            (longSide && squares[left] != rook)) {
            error = std::string("castling availability '") + castling + "' needs the " + (white ? "white" : "black") +
                    " king and its rooks on their starting squares";
            return false;
        }
        // The corner rooks are the castling rooks whatever other rooks stand on the board.
        mine.rooksStart = {left, right};
        mine.kingStart = king;
        // The crossing and landing squares depend on the king and rook starts, so they are worked
        // out again to agree with the corners just stored.
        findCastlingSquares(king, left, mine.leftCross, mine.kingLeftTo, mine.rookLeftTo);
        findCastlingSquares(king, right, mine.rightCross, mine.kingRightTo, mine.rookRightTo);
        // A missing right is recorded as one rook move. For "Kq", White's left counter becomes 1
        // and the right 0, while Black's left is 0 and the right 1.
        mine.leftRookMoves = longSide ? 0 : 1;
        mine.rightRookMoves = shortSide ? 0 : 1;
        mine.kingMoves = 0;
        mine.hasCastled = false;
    }
    return true;
}

// The target is behind a pawn that has just made its double step; it becomes
// that step in the history, which is where the rules look.
bool cgBoard::readEnPassant(const std::string& enPassant, std::string& error) {
    if (enPassant == "-") return true;
    // The double step belongs to the side that is not to move now: with Black to move, White has
    // just moved and the target lies on rank 3.
    const bool whiteMoved = !_whiteTurnToMove;
    const std::string expectedRank = whiteMoved ? "3" : "6";
    // An unknown name also yields 0, the index of a8. Comparing SquareNames[target] with the text
    // below tells the two apart: "z3" gives 0, whose name is not "z3".
    const uint8_t target = IndexFromCellName(enPassant);
    if (enPassant.size() != 2 || enPassant.substr(1) != expectedRank || SquareNames[target] != enPassant) {
        error = "the en passant target must be a square on rank " + expectedRank + ", not '" + enPassant + "'";
        return false;
    }
    // Indices fall as White advances. For the target e3 (44) `forward` is -8, so the pawn must
    // stand on e4 (36) and have come from e2 (52).
    const int forward = whiteMoved ? -8 : 8;
    const auto pawnAt = static_cast<uint8_t>(target + forward);
    const auto pawnFrom = static_cast<uint8_t>(target - forward);
    if (squares[pawnAt] != pieceOf(whiteMoved, Piece::Pawn) || squares[target] != 0 || squares[pawnFrom] != 0) {
        error = "no pawn can just have passed the en passant target " + enPassant;
        return false;
    }
    // The record is appended without being played, because the placement already shows the pawn on
    // its new square. Calling `move` here would play the step a second time.
    moves.push_back(std::make_shared<cgSimpleMove>(pawnFrom, pawnAt, 0));
    return true;
}

// The halfmove clock and the move number, each optional.
bool cgBoard::readCounters(const std::vector<std::string>& fields, std::string& error) {
    // These defaults stand when the text has only four fields; with five, the move number remains
    // 1.
    fenHalfmoveClock = 0;
    fenFullmoveNumber = 1;
    if (fields.size() >= 5 && !readCounter(fields[4], 0, fenHalfmoveClock)) {
        error = "the halfmove clock must be a number from 0 to " + std::to_string(kMaxFenCounter) + ", not '" +
                fields[4] + "'";
        return false;
    }
    if (fields.size() == 6 && !readCounter(fields[5], 1, fenFullmoveNumber)) {
        error = "the move number must be a number from 1 to " + std::to_string(kMaxFenCounter) + ", not '" +
                fields[5] + "'";
        return false;
    }
    return true;
}

std::string cgBoard::toFEN() const {
    return placementField() + (_whiteTurnToMove ? " w " : " b ") + castlingField() + ' ' + enPassantField() + ' ' +
           countersField();
}

// Row 0 is rank 8, so walking the rows upwards by index gives FEN order. Runs of empty squares are
// collected in `empty` and written as one digit, for example "4p3".
std::string cgBoard::placementField() const {
    std::string placement;
    for (int row = 0; row < boardHeight; ++row) {
        int empty = 0;
        for (int file = 0; file < boardWidth; ++file) {
            const int8_t code = squares[static_cast<size_t>(row * boardWidth + file)];
            if (code == 0) {
                ++empty;
                continue;
            }
            if (empty > 0) placement += std::to_string(empty);
            empty = 0;
            placement += letterOfCode(code);
        }
        // A run that reaches the edge has no piece after it to trigger the writing, so it is
        // written here before the slash.
        if (empty > 0) placement += std::to_string(empty);
        if (row + 1 < boardHeight) placement += '/';
    }
    return placement;
}

// A right is written only where the standard board's king and corner rook
// still stand where castling moves them from.
std::string cgBoard::castlingField() const {
    if (!castlingAllowed || boardWidth != 8 || boardHeight != 8) return "-";
    // Counters alone are not enough: a rook taken on its corner need not have moved, so the king
    // and rook squares are looked at too. The size of rooksStart is tested before it is indexed,
    // since a side may have fewer than two rooks recorded.
    auto right = [this](bool white, bool shortSide) {
        const auto mine = side(white);
        const size_t which = shortSide ? 1 : 0;
        const uint8_t corner = white ? (shortSide ? kH1 : kA1) : (shortSide ? kH8 : kA8);
        const uint8_t king = white ? kE1 : kE8;
        return (shortSide ? shortCastlingRights(white) : longCastlingRights(white)) && mine.rooksStart.size() > which &&
               mine.rooksStart[which] == corner && mine.kingStart == king &&
               squares[king] == pieceOf(white, Piece::King) && squares[corner] == pieceOf(white, Piece::Rook);
    };
    std::string castling;
    if (right(true, true)) castling += 'K';
    if (right(true, false)) castling += 'Q';
    if (right(false, true)) castling += 'k';
    if (right(false, false)) castling += 'q';
    return castling.empty() ? "-" : castling;
}

std::string cgBoard::enPassantField() const {
    if (moves.empty()) return "-";
    const cgSimpleMove& last = *moves.back();
    // A no-move record has no square on the board, so `to` must be checked before it is used as an
    // index.
    if (last.to >= squares.size()) return "-";
    // The target depends only on the last move, so it is written after a double step even when no
    // enemy pawn could capture there.
    const uint8_t passed = enPassantRule().passedSquare(squares[last.to], last.from, last.to, illegalCellIndex);
    return passed == illegalCellIndex ? "-" : SquareNames[passed];
}

// The counters as read, replayed over the moves played since.
std::string cgBoard::countersField() const {
    int halfmove = fenHalfmoveClock;
    int fullmove = fenFullmoveNumber;
    if (moves.size() > fenHistoryLength) {
        // Works on a copy because the replay takes moves back and plays them again, which this
        // const method must not do to its own board. The copy is first wound back to the position
        // that was loaded.
        cgBoard replay = duplicate();
        const size_t later = moves.size() - fenHistoryLength;
        for (size_t i = 0; i < later; ++i) replay.revert();
        for (size_t i = fenHistoryLength; i < moves.size(); ++i) {
            // `move` writes into the record it is given, so the replay gets its own copy and the
            // history's shared record stays untouched.
            const cgMovePtr record = moves[i]->duplicate();
            // A no-move record is still played, to keep the replay in step, but changes neither
            // counter.
            if (record->to >= squares.size() || record->from >= squares.size()) {
                replay.move(record);
                continue;
            }
            // The piece and the side have to be read before the move is played: afterwards the
            // start square is vacated and a promoted pawn is no longer a pawn.
            const bool pawnMove = kindOf(replay.squares[record->from]) == Piece::Pawn;
            const bool blackMoved = !replay.whiteTurnToMove();
            replay.move(record);
            // capturedType is filled in by the `move` call above, so it can only be read now. A
            // quiet knight move takes a clock of 3 to 4; a pawn move or capture sets it to 0.
            halfmove = pawnMove || record->capturedType != 0 ? 0 : halfmove + 1;
            if (blackMoved) ++fullmove;
        }
    }
    return std::to_string(halfmove) + ' ' + std::to_string(fullmove);
}

}  // namespace chess

/*
 * Turns a list of moves into text and accepts single moves in coordinate form. Coordinate output
 * needs only the square names, while algebraic output replays the game on a duplicate board,
 * because a move's text depends on the position before it. The log form is the algebraic text with
 * line breaks put in afterwards. The board is held by pointer and is not changed by writing.
 */
#include "chess/rules/cgNotation.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "chess/rules/ChessTypes.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"

namespace chess {

namespace {

bool onBoard(const cgBoard& board, const cgSimpleMove& m) {
    return m.from < board.squares.size() && m.to < board.squares.size();
}

}  // namespace

cgNotation::cgNotation(cgBoard& fromBoard) : board(&fromBoard) {
    // The list takes the pointers, so the notation and the board's history share the same move
    // objects.
    for (const auto& record : fromBoard.moves) AddMove(record);
}

void cgNotation::AddMove(const cgMovePtr& move) { moves.push_back(move); }

void cgNotation::AddMove(std::string_view move, NotationType notationType) {
    if (notationType != NotationType::Coordinate) return;
    if (move == "0-0" || move == "0-0-0") return;
    // Position 3 skips the separator: "e2-e4" gives "e2" at 0 and "e4" at 3. The length check
    // matters because substr throws when its start lies past the end.
    auto part = [move](size_t at) { return at < move.size() ? move.substr(at, 2) : std::string_view(); };
    const uint8_t from = board->IndexFromCellName(part(0));
    const uint8_t to = board->IndexFromCellName(part(3));
    // The record is a plain move even when a king castles. cgBoard::LoadGame later finds the full
    // move by its two squares.
    moves.push_back(std::make_shared<cgSimpleMove>(from, to, 0));
}

std::string cgNotation::writeFullNotation(NotationType type, FormatType formatType) const {
    std::string text;
    if (formatType == FormatType::PGN) text += header();
    text += type == NotationType::Coordinate ? writeCoordinate() : writeAlgebraic();
    return text;
}

// Only the date varies, taken from the local clock at the time of writing; the other tags are
// fixed text, whatever the game's players or result.
std::string cgNotation::header() {
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    auto tag = [](const char* name, const std::string& value) {
        return std::string(" [") + name + " \"" + value + "\"]\n";
    };
    return tag("Event", "Varnholt") + tag("Site", "Undefined site") + tag("Date", date) +
           tag("White", "Chessplayer1") + tag("Black", "Chessplayer2") + tag("Result", "1/2-1/2");
}

std::string cgNotation::writeCoordinate() const {
    std::string text;
    for (const auto& m : moves) {
        if (!onBoard(*board, *m)) continue;  // the no-move placeholder names no square
        text += board->SquareNames[m->from] + "-" + board->SquareNames[m->to] + " ";
    }
    return text;
}

std::string cgNotation::writeAlgebraic() const {
    cgBoard scratch = board->duplicate();
    scratch.revertToStart();
    const auto& names = scratch.SquareNames;
    std::string text;
    for (const auto& m : moves) {
        // A number is written before each even half move: with four played, 4 / 2 + 1 gives "3. ".
        if (scratch.moves.size() % 2 == 0) text += std::to_string(scratch.moves.size() / 2 + 1) + ". ";
        if (!onBoard(scratch, *m)) {
            // The placeholder writes no move but still goes to the scratch board, whose history
            // drives the numbering.
            scratch.move(m);
            continue;
        }
        const Piece::Kind kind = kindOf(scratch.squares[m->from]);
        const bool castling = dynamic_cast<const cgCastlingMove*>(m.get()) != nullptr;
        if (kind == Piece::Pawn) {
            // A capturing pawn is named by its origin file, as in "exd5".
            if (m->capturedType != 0) text += names[m->from][0];
        } else {
            if (!(kind == Piece::King && castling) && kind != Piece::None) text += letterOf(kind);
            bool anyOther = false, otherOnFile = false, otherOnRank = false;
            for (const auto& other : scratch.findLegalMoves(scratch.whiteTurnToMove())) {
                // Looks for another piece of the same kind that could reach the same square, since
                // the letter alone would then be ambiguous.
                if (other->to != m->to || other->from == m->from || other->from >= scratch.squares.size()) continue;
                if (kindOf(scratch.squares[other->from]) != kind) continue;
                anyOther = true;
                otherOnFile |= names[other->from][0] == names[m->from][0];
                otherOnRank |= names[other->from][1] == names[m->from][1];
            }
            if (anyOther) {
                // The file is preferred, then the rank, then the whole square. Knights on b1 and
                // f3 both reaching d2 give "Nbd2"; rooks on a1 and a5 both reaching a3 give
                // "R1a3".
                if (!otherOnFile) {
                    text += names[m->from][0];
                } else if (!otherOnRank) {
                    text += names[m->from].substr(1);
                } else {
                    text += names[m->from];
                }
            }
        }
        if (m->capturedType != 0) text += "x";
        if (castling) {
            text += (m->to == kC1 || m->to == kC8) ? "O-O-O" : "O-O";
        } else {
            text += names[m->to];
        }
        if (m->queened) text += "=Q";
        text += " ";
        // The move is played last, as everything above reads the position before it.
        scratch.move(m);
    }
    return text;
}

std::string cgNotation::getLogFriendlyNotation() const {
    std::string text = writeFullNotation(NotationType::Algebraic, FormatType::None);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '.') {
            ++i;
            continue;
        }
        auto breakAt = [&text](size_t at) { text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), '\n'); };
        // Looks back from the dot for the blank before the move number and breaks the line there,
        // so the blank opens the new line. In "e5 2. Nf3" the blank is two places back, for "12."
        // it is three. The first number has no blank before it and gets no break.
        if (i >= 1 && text[i - 1] == ' ') breakAt(i - 1);
        if (i >= 3 && text[i - 2] == ' ') breakAt(i - 2);
        if (i >= 4 && text[i - 3] == ' ') breakAt(i - 3);
        // An inserted break pushes the dot one place on. Moving by three passes it; a smaller step
        // of one would meet the same dot again.
        i += 3;
    }
    return text;
}

}  // namespace chess

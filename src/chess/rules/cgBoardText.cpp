// cgBoard: square names, diagnostics and loading a notation's moves.
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgNotation.h"

namespace chess {

namespace {

std::string truth(bool value) { return value ? "True" : "False"; }

}  // namespace

// Scans SquareNames in order and returns the position of the first match. An unknown name gives 0,
// which is also the index of the first entry, so the result alone does not show whether the name
// was found.
uint8_t cgBoard::IndexFromCellName(std::string_view p) const {
    for (size_t i = 0; i < SquareNames.size(); ++i) {
        if (SquareNames[i] == p) return static_cast<uint8_t>(i);
    }
    return 0;
}

std::string cgBoard::moveToString(const cgSimpleMove& move) const {
    // Off-board squares read as empty, so a malformed record prints instead of crashing.
    auto code = [this](uint8_t square) {
        return std::to_string(square < squares.size() ? squares[square] : 0);
    };
    std::string text;
    auto square = [&](uint8_t index, const char* open, const char* close) {
        text += std::to_string(index);
        text += open;
        text += code(index);
        text += close;
    };
    // A castling record is a cgSimpleMove too, so it has to be picked out before the general form
    // below, which would print the king's half only. Here the index comes first and the piece code
    // follows in brackets.
    if (const auto* castling = dynamic_cast<const cgCastlingMove*>(&move)) {
        text = "(castling) ";
        square(move.from, "(", ") -> ");
        square(move.to, " (", ")  ");
        square(castling->secondFrom, "(", ") -> ");
        square(castling->secondTo, "(", ")");
        return text;
    }
    // Only the origin can make a move invalid. A destination outside the board is still printed,
    // just without a piece code.
    if (move.from >= illegalCellIndex || move.from >= squares.size()) return "invalid move";
    text = "(";
    text += code(move.from);
    text += ") ";
    text += std::to_string(move.from);
    text += "->";
    text += std::to_string(move.to);
    if (move.to < squares.size() && squares[move.to] != 0) {
        text += "(";
        text += code(move.to);
        text += ")";
    }
    return text;
}

// Codes are joined without a separator, so 1, -1, 0 reads "1-10". The en passant square and the
// castling rights follow, White's short and long before Black's; the side to move is not part of
// the text.
std::string cgBoard::boardToString() const {
    std::string text;
    for (int8_t code : squares) text += std::to_string(code);
    text += std::to_string(_enPassantSquare);
    text += truth(shortCastlingRights(true)) + truth(longCastlingRights(true)) + truth(shortCastlingRights(false)) +
            truth(longCastlingRights(false));
    return text;
}

std::string cgBoard::boardToNeatString() const {
    std::string text;
    for (size_t i = 0; i < squares.size(); ++i) {
        text += " [";
        // The extra blank stands where a negative code has its minus sign, which keeps the columns
        // aligned.
        if (squares[i] >= 0) text += " ";
        text += std::to_string(squares[i]) + "] ";
        if (i != 0 && (i + 1) % boardWidth == 0) text += "\n";
    }
    text += std::to_string(_enPassantSquare);
    text += truth(shortCastlingRights(true)) + truth(longCastlingRights(true)) + truth(shortCastlingRights(false)) +
            truth(longCastlingRights(false));
    return text;
}

// Plays the notation's moves on this board from its present position; nothing is reset first. A
// record made from coordinate text holds only two squares, so the matching generated move is
// played in its place, with whatever else the generator filled in.
void cgBoard::LoadGame(const cgNotation& notation) {
    for (const auto& record : notation.moves) {
        bool matched = false;
        for (const auto& candidate : findLegalMoves(_whiteTurnToMove)) {
            if (candidate->from == record->from && candidate->to == record->to) {
                move(candidate);
                matched = true;
            }
        }
        // A record that matches no generated move is played as it stands.
        if (!matched) move(record);
    }
}

}  // namespace chess

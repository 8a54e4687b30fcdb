/*
 * Reads arbitrary text as a game, loads it onto a board and writes it out in two notations. A
 * start position given in the text must be set up before LoadGame, and if the board refuses it the
 * input ends there.
 */
#include <string>

#include "FuzzTargets.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgNotation.h"

namespace fuzz {

// As the board controller pastes a game: read, set up the start, load the moves.
int notation(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    chess::cgBoard board;
    chess::cgNotation notation(board);
    notation.Read(text);
    check(notation.unreadMove.empty() || !notation.unreadReason.empty(), "a stop without its reason");
    std::string error;
    if (!notation.startFen.empty() && !board.loadFEN(notation.startFen, error)) return 0;
    board.LoadGame(notation);
    // This second notation is built from the board after loading, so it writes what the board
    // holds.
    chess::cgNotation written(board);
    for (auto type : {chess::cgNotation::NotationType::Algebraic, chess::cgNotation::NotationType::Coordinate}) {
        written.writeFullNotation(type, chess::cgNotation::FormatType::PGN);
    }
    written.getLogFriendlyNotation();
    board.toFEN();
    return 0;
}

}  // namespace fuzz

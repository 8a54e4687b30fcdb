/*
 * Converts a game between a live board, a plain record and text. Saving takes the record from the
 * board with of() and writes it with toText(). Loading goes through fromText(), which checks only
 * the form, and then replay(), which plays the moves on a new board and so proves them legal. The
 * lines have a fixed order that writer and reader must share.
 */
#include "game/table/SavedGame.h"

#include <sstream>

#include "chess/rules/cgBoard.h"

namespace game {

namespace {

// Compared as a whole string, so a start that differs only in its counters is kept as a start of
// its own.
constexpr const char* kStandardStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::optional<BoardMode> modeNamed(std::string_view name) {
    // Compares with the same names toText() writes, so a renamed mode still reads back, though
    // older texts with the former name do not.
    for (BoardMode mode : {BoardMode::PlayerVsPlayer, BoardMode::PlayerVsEngine, BoardMode::EngineVsPlayer,
                           BoardMode::EngineVsEngine}) {
        if (name == boardModeName(mode)) return mode;
    }
    return std::nullopt;
}

// The position before the first move of the game: the FEN it was set up from, if any.
std::string startOf(const chess::cgBoard& board) {
    // Works on a copy, because revert() takes moves off the board it is called on.
    chess::cgBoard start = board.duplicate();
    while (start.moves.size() > start.fenHistoryLength) start.revert();
    const std::string fen = start.toFEN();
    return fen == kStandardStart ? std::string() : fen;
}

bool isSquareName(std::string_view s) { return s.size() == 2 && s[0] >= 'a' && s[0] <= 'h' && s[1] >= '1' && s[1] <= '8'; }

}  // namespace

SavedGame SavedGame::of(const chess::cgBoard& board, BoardMode mode, int level, bool turned) {
    SavedGame game;
    game.mode = mode;
    game.level = level;
    game.turned = turned;
    game.startFen = startOf(board);
    // The first fenHistoryLength entries belong to the set-up position, which startFen already
    // covers, so they are not saved as moves.
    for (size_t i = board.fenHistoryLength; i < board.moves.size(); ++i) {
        game.moves.push_back(board.SquareNames[board.moves[i]->from] + board.SquareNames[board.moves[i]->to]);
    }
    return game;
}

bool SavedGame::worthKeeping(const chess::cgBoard& board) {
    // The start is worked out only when no move was made, which spares copying the board in the
    // usual case.
    return board.moves.size() > board.fenHistoryLength || !startOf(board).empty();
}

std::string SavedGame::toText() const {
    std::string text(kHeader);
    text += "\nmode ";
    text += boardModeName(mode);
    text += "\nlevel " + std::to_string(level);
    text += "\nturned ";
    text += turned ? "1" : "0";
    // A dash stands for the standard start, so the line always has a value; fromText() turns it
    // back into an empty string.
    text += "\nstart " + (startFen.empty() ? std::string("-") : startFen);
    text += "\nmoves";
    for (const std::string& move : moves) text += " " + move;
    // The closing line lets the reader tell a whole text from one that was cut off, even in the
    // middle of the moves.
    text += "\nend\n";
    return text;
}

std::optional<SavedGame> SavedGame::fromText(std::string_view text, std::string& error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    // Reads the next line and returns what follows the name and one space: "level 3" gives "3".
    // The name must be followed by a space or the line's end, so "levels 3" is refused, while a
    // bare "moves" is a game without moves.
    auto field = [&](std::string_view name, std::string& value) {
        if (!std::getline(lines, line) || line.rfind(std::string(name), 0) != 0 ||
            (line.size() > name.size() && line[name.size()] != ' ')) {
            error = "no '" + std::string(name) + "' line";
            return false;
        }
        value = line.size() > name.size() ? line.substr(name.size() + 1) : std::string();
        return true;
    };
    if (!std::getline(lines, line) || line != kHeader) {
        error = "not a saved game of this version";
        return std::nullopt;
    }
    SavedGame game;
    std::string mode, level, turned, start, moves, end;
    // Each call consumes one line, so the order here must be that of toText(). The first failure
    // stops the chain and leaves its own message in `error`.
    if (!field("mode", mode) || !field("level", level) || !field("turned", turned) || !field("start", start) ||
        !field("moves", moves)) {
        return std::nullopt;
    }
    if (!std::getline(lines, end) || end != "end") {
        error = "the file ends early";
        return std::nullopt;
    }
    const std::optional<BoardMode> named = modeNamed(mode);
    if (!named) {
        error = "unknown board mode '" + mode + "'";
        return std::nullopt;
    }
    game.mode = *named;
    // Exactly one digit is accepted, so "03" or "3 " fails and the conversion below cannot
    // overflow.
    if (level.size() != 1 || level[0] < '1' || level[0] > '5') {
        error = "the difficulty must be 1 to 5, not '" + level + "'";
        return std::nullopt;
    }
    game.level = level[0] - '0';
    if (turned != "0" && turned != "1") {
        error = "turned must be 0 or 1, not '" + turned + "'";
        return std::nullopt;
    }
    game.turned = turned == "1";
    game.startFen = start == "-" ? std::string() : start;
    std::istringstream words(moves);
    for (std::string move; words >> move;) {
        // Checks only the shape, two squares from a1 to h8; whether the move can be played depends
        // on the position and is left to replay().
        if (move.size() != 4 || !isSquareName(move.substr(0, 2)) || !isSquareName(move.substr(2))) {
            error = "'" + move + "' is not a move";
            return std::nullopt;
        }
        game.moves.push_back(move);
    }
    return game;
}

std::shared_ptr<chess::cgBoard> SavedGame::replay(std::string& error) const {
    auto board = std::make_shared<chess::cgBoard>();
    if (!startFen.empty() && !board->loadFEN(startFen, error)) return nullptr;
    for (size_t i = 0; i < moves.size(); ++i) {
        const uint8_t from = board->IndexFromCellName(moves[i].substr(0, 2));
        const uint8_t to = board->IndexFromCellName(moves[i].substr(2));
        chess::cgMovePtr found;
        // Legal moves are worked out afresh for each saved move, for the side whose turn it is. If
        // several share both squares, the last one found is played.
        for (const chess::cgMovePtr& move : board->findStrictLegalMoves(board->whiteTurnToMove())) {
            if (move->from == from && move->to == to) found = move;
        }
        if (!found) {
            // Moves are counted from 1 in the message, and each one is a half-move.
            error = "move " + std::to_string(i + 1) + " (" + moves[i] + ") cannot be played there";
            return nullptr;
        }
        // Plays the board's own move object rather than one built from the text, and the next
        // round's search depends on the position it leaves.
        board->move(found);
    }
    return board;
}

}  // namespace game

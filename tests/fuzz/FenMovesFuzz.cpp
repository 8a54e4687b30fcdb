/*
 * Feeds arbitrary text to the FEN reader, plays the moves that follow it, and runs the writers,
 * evaluation, move counting and engine on the position reached. A refused FEN ends the input,
 * after a check that it gave a message and left the board as it was. An accepted one must survive
 * being written and read again, both before and after the moves.
 */
#include <sstream>
#include <string>

#include "FuzzTargets.h"
#include "chess/ai/cgEngine.h"
#include "chess/rules/FastBoard.h"
#include "chess/rules/Perft.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgNotation.h"

namespace fuzz {

namespace {

constexpr size_t kMaxMoves = 64;

// Looks the word up among the side to move's strictly legal moves and plays the first whose two
// square names match. Just four characters are compared, so "e7e8q" matches as "e7e8" and the
// promotion letter has no say. A shorter word matches nothing and returns false.
bool playCoordinateMove(chess::cgBoard& board, const std::string& word) {
    for (const chess::cgMovePtr& m : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        if (board.SquareNames[m->from] + board.SquareNames[m->to] == word.substr(0, 4)) {
            board.move(m);
            return true;
        }
    }
    return false;
}

// A written FEN reads back to itself, unless moves played on took a counter past the reader's bound.
void checkRoundTrip(const std::string& written) {
    chess::cgBoard again;
    std::string error;
    if (!again.loadFEN(written, error)) {
        check(error.find("halfmove clock") != std::string::npos || error.find("move number") != std::string::npos,
              "a written FEN is refused: " + written + ": " + error);
        return;
    }
    check(again.toFEN() == written, "a FEN does not read back to itself: " + written);
}

}  // namespace

int fenWithMoves(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = text.find('\n');
    const std::string fen = text.substr(0, lineEnd);
    chess::cgBoard board;
    const std::string before = board.toFEN();
    std::string error;
    if (!board.loadFEN(fen, error)) {
        check(!error.empty(), "a refused FEN without a message");
        check(board.toFEN() == before, "a refused FEN changed the board");
        return 0;
    }
    checkRoundTrip(board.toFEN());

    // Without a newline lineEnd is npos, and npos + 1 wraps to 0, which would read the FEN itself
    // again as moves.
    std::istringstream moves(lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1));
    size_t played = 0;
    // The count is tested before a word is read, and the first word that is not a legal move ends
    // the game there.
    for (std::string word; played < kMaxMoves && moves >> word && playCoordinateMove(board, word);) ++played;
    checkRoundTrip(board.toFEN());

    chess::cgNotation(board).writeFullNotation(chess::cgNotation::NotationType::Algebraic,
                                               chess::cgNotation::FormatType::PGN);
    board.isChecked(board.whiteTurnToMove());
    board.Evaluate();
    chess::FastBoard fast(board);
    chess::Perft::divide(fast, 2);

    chess::cgEngine engine(1, 1);
    // Depth 1 and a single thread keep the search short, since it runs for each accepted input.
    engine.searchDepthEndGame = 1;
    engine.searchThreads = 1;
    engine.makeMove(board.duplicate(), board.whiteTurnToMove(), [](chess::cgMoveList&) {}, nullptr, false);
    return 0;
}

}  // namespace fuzz

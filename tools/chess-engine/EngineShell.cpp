/*
 * Runs text commands against one current board and writes the answers to a shared stream. handle()
 * splits a line into words and, except for blank lines, quit and isready, first makes sure that
 * the background job has ended. Commands with no handler here go to _uci, which shares the stream,
 * its lock and the job. A perft counts on a copy of the board and reports from the job's thread
 * through say(), which holds the output lock.
 */
#include "EngineShell.h"

#include <charconv>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "chess/rules/FastBoard.h"
#include "chess/rules/Perft.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgEnPassantMove.h"
#include "chess/rules/cgNotation.h"

namespace tools {

namespace {

constexpr int kMaxPerftDepth = 10;

std::vector<std::string> split(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

bool isPromotion(const chess::cgBoard& board, uint8_t from, uint8_t to) {
    // The piece is read from the square it leaves, so the board must still be in the position
    // before the move. White pawns (1) promote towards low indexes, black ones (-1) towards high
    // indexes.
    const int8_t piece = board.squares[from];
    return (piece == 1 && to < board._whitePromotionBelow) || (piece == -1 && to > board._blackPromotionAbove);
}

}  // namespace

EngineShell::EngineShell(std::ostream& out, std::function<void()> jobDone)
    : _out(out), _job(std::move(jobDone)), _uci(out, _outLock, _job) {}

// The job reaches into the members declared after it.
EngineShell::~EngineShell() { _job.stop(); }

// Names the lines that handle() can take without waiting for the job to end by itself.
bool EngineShell::answeredWhileBusy(std::string_view line) {
    const Words words = split(line);
    return words.empty() || words[0] == "stop" || words[0] == "quit" || words[0] == "isready";
}

bool EngineShell::handle(std::string_view line) {
    const Words words = split(line);
    if (words.empty()) return true;
    const std::string& command = words[0];
    if (command == "quit") return false;
    if (command == "isready") {
        // Answered before the wait below, so the reply comes even in the middle of a job.
        say("readyok\n");
        return true;
    }
    if (command == "stop") {
        _job.stop();
    } else {
        // From here on no earlier job is running, which is why the handlers can change _board and
        // write to _out without the lock.
        _job.wait();
    }
    if (command == "position") {
        position(words);
    } else if (command == "d") {
        display();
    } else if (command == "moves" || command == "strict") {
        listMoves(command == "strict");
    } else if (command == "notation") {
        notation();
    } else if (command == "go" && words.size() >= 2 && words[1] == "perft") {
        go(words);
    } else if (!_uci.handle(words, _board)) {
        error("unknown command '" + command + "'");
    }
    // Adds no text, but flushes what the handlers wrote. It takes the lock because the command may
    // just have started a job that prints too.
    say("");
    return true;
}

void EngineShell::error(const std::string& message) { _out << "error: " << message << '\n'; }

void EngineShell::say(const std::string& text) {
    std::lock_guard guard(_outLock);
    _out << text;
    _out.flush();
}

void EngineShell::position(const Words& words) {
    // The new position is built aside and replaces _board only at the end, so a bad FEN or an
    // illegal move leaves the current board as it was.
    chess::cgBoard next;
    // Stays at the word count when there is no "moves", which then also marks the end of the FEN
    // fields.
    size_t movesAt = words.size();
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "moves") {
            movesAt = i;
            break;
        }
    }
    if (words.size() >= 2 && words[1] == "startpos") {
        if (words.size() > 2 && movesAt != 2) return error("expected 'moves' after 'startpos'");
    } else if (words.size() >= 2 && words[1] == "fen") {
        std::string fen;
        for (size_t i = 2; i < movesAt; ++i) fen += words[i] + " ";
        std::string problem;
        if (!next.loadFEN(fen, problem)) return error("bad FEN: " + problem);
    } else {
        return error("usage: position startpos|fen <FEN> [moves <move>...]");
    }
    // A "moves" with nothing after it is accepted: playMoves starts past the last word and returns
    // true at once.
    if (movesAt < words.size() && !playMoves(next, words, movesAt + 1)) return;
    _board = std::move(next);
}

bool EngineShell::playMoves(chess::cgBoard& board, const Words& words, size_t first) {
    for (size_t i = first; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool hasLetter = word.size() == 5;
        const auto from = board.IndexFromCellName(std::string_view(word).substr(0, 2));
        // The length test comes first because substr(2, 2) throws on a word of one character.
        const auto to = word.size() >= 4 ? board.IndexFromCellName(std::string_view(word).substr(2, 2)) : 0;
        // A square counts only if its index leads back to the same two characters, which turns
        // away text that names no square.
        const bool named = (word.size() == 4 || hasLetter) && board.SquareNames[from] == word.substr(0, 2) &&
                           board.SquareNames[to] == word.substr(2, 2);
        if (!named) {
            error("'" + word + "' is not a move in coordinate form such as e2e4 or e7e8q");
            return false;
        }
        // The letter may be left out: both e7e8 and e7e8q pass for a promoting pawn, while e7e8n
        // or e2e4q is refused.
        if (hasLetter && (word[4] != 'q' || !isPromotion(board, from, to))) {
            error("'" + word + "': only a pawn reaching the last rank takes a letter, and it is always q");
            return false;
        }
        chess::cgMovePtr chosen;
        // The list is made anew for each word, since every move is checked on the board that the
        // earlier ones left.
        for (const auto& m : board.findStrictLegalMoves(board.whiteTurnToMove())) {
            if (m->from == from && m->to == to) chosen = m;
        }
        if (!chosen) {
            error("illegal move " + word);
            return false;
        }
        board.move(chosen);
    }
    return true;
}

std::string EngineShell::moveText(const chess::cgBoard& board, uint8_t from, uint8_t to) const {
    std::string text = board.SquareNames[from] + board.SquareNames[to];
    if (isPromotion(board, from, to)) text += 'q';
    return text;
}

void EngineShell::display() {
    _out << _board.boardToNeatString() << '\n' << "Fen: " << _board.toFEN() << '\n';
}

void EngineShell::listMoves(bool strict) {
    const bool white = _board.whiteTurnToMove();
    const chess::cgMoveList list = strict ? _board.findStrictLegalMoves(white) : _board.findLegalMoves(white);
    std::string line;
    for (const auto& m : list) {
        if (!line.empty()) line += ' ';
        // Such an index has no entry in SquareNames, so a fixed text stands in for the move.
        if (m->from >= _board.squares.size() || m->to >= _board.squares.size()) {
            line += "none:0";
            continue;
        }
        line += _board.SquareNames[m->from] + _board.SquareNames[m->to] + ":" + std::to_string(m->positionalVal);
        if (dynamic_cast<const chess::cgCastlingMove*>(m.get())) line += 'c';
        if (dynamic_cast<const chess::cgEnPassantMove*>(m.get())) line += 'e';
    }
    _out << line << '\n';
}

void EngineShell::notation() {
    std::string text = chess::cgNotation(_board).writeFullNotation(chess::cgNotation::NotationType::Algebraic,
                                                                  chess::cgNotation::FormatType::None);
    if (!text.empty() && text.back() == ' ') text.pop_back();
    _out << text << '\n';
}

void EngineShell::go(const Words& words) {
    int depth = 0;
    const bool perft = words.size() == 3 && words[1] == "perft";
    const char* digits = perft ? words[2].c_str() : nullptr;
    // The whole word must be a number: "3x" stops at the x and is refused. A number too large for
    // an int leaves depth at 0, which fails the range test.
    if (!perft || std::from_chars(digits, digits + words[2].size(), depth).ptr != digits + words[2].size() ||
        depth < 1 || depth > kMaxPerftDepth) {
        return error("usage: go perft <depth 1 to " + std::to_string(kMaxPerftDepth) + ">");
    }
    // Cleared before the job starts, or a perft after a stopped one would end as stopped too.
    _perftStop = false;
    auto board = std::make_shared<chess::cgBoard>(_board.duplicate());
    _job.start(
        [this, board, depth] {
            chess::FastBoard fast(*board);
            const auto counts = chess::Perft::divide(fast, depth, &_perftStop);
            // Counts from an interrupted run are incomplete, so none of them are printed.
            if (_perftStop) return say("perft stopped\n");
            std::string text;
            uint64_t total = 0;
            for (const auto& [m, nodes] : counts) {
                text += moveText(*board, m.from, m.to) + ": " + std::to_string(nodes) + '\n';
                total += nodes;
            }
            // Sent in one call, so that a readyok cannot land between the lines of the result.
            say(text + "\nNodes searched: " + std::to_string(total) + '\n');
        },
        [this] { _perftStop = true; });
}

}  // namespace tools

/*
 * Turns UCI command words into engine settings or a background search, and turns the engine's
 * rated moves back into info and bestmove lines. Both go and rate pass a report closure to
 * startSearch, which copies the position and gives the job one function that searches and reports
 * and another that raises the engine's stop flag. The report runs as part of the job, so the
 * engine, the held best move and the output stream are shared with it. What the job prints goes
 * through write, which takes the output lock; that mutex is not recursive, so a caller must not
 * already hold it.
 */
#include "UciProtocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ostream>
#include <thread>

#include "chess/ai/SearchDepths.h"
#include "chess/rules/ChessLog.h"
#include "chess/rules/cgValueModifiers.h"

namespace tools {

namespace {

using chess::SearchDepths;

// Levels count from 1 while the depth tables count from 0, so level 3 reads entry 2 of each table.
constexpr int kDefaultLevel = 3;
constexpr int kMaxDepth = 20;
constexpr int kMaxThreads = 256;
constexpr int kEndGameDepth = 4;

// hardware_concurrency may return 0 when the count is unknown; the clamp then gives one thread.
int defaultThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads); }

// Succeeds only if the whole text is one number: "12x" stops at the x and is refused, as are an
// empty text, "+5" and a number too large for int. A refused text leaves value as it was.
bool readInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && ptr == end;
}

// The characters go in as unsigned char because tolower is undefined for negative values other
// than EOF.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Joins the words from first up to but not including last with single spaces, so an option name of
// several words is put together again.
std::string join(const UciProtocol::Words& words, size_t first, size_t last) {
    std::string text;
    for (size_t i = first; i < last; ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

}  // namespace

// The zeros given to the engine are replaced at once by applyLevel. A level covers just the weak
// and strong depths, so the end game depth and the thread count are set separately.
UciProtocol::UciProtocol(std::ostream& out, std::mutex& outLock, BackgroundJob& job)
    : _out(out), _outLock(outLock), _job(job), _engine(0, 0) {
    applyLevel(kDefaultLevel);
    _engine.searchDepthEndGame = kEndGameDepth;
    _engine.searchThreads = defaultThreads();
}

// The log sink captures this object, so it must be taken out before the object goes; otherwise the
// next log line would call into a dead one.
UciProtocol::~UciProtocol() {
    if (_logsAsInfo) chess::ChessLog::setSink({});
}

// Needs at least one word, since words[0] is read unchecked. True means the command was
// recognised, even if it answered with an error.
bool UciProtocol::handle(const Words& words, chess::cgBoard& board) {
    const std::string& command = words[0];
    if (command == "uci") {
        identify();
    } else if (command == "ucinewgame") {
        flushHeldMove();
        board = chess::cgBoard();
    } else if (command == "setoption") {
        setOption(words);
    } else if (command == "go") {
        go(words, board);
    } else if (command == "stop") {
        // After "go infinite" has finished, this releases its answer; with nothing held it prints
        // nothing.
        flushHeldMove();
    } else if (command == "eval") {
        _out << board.Evaluate() << '\n';
    } else if (command == "rate") {
        rate(board);
    } else if (command == "debug" || command == "ponderhit") {
        // No debug output and no pondering: nothing to change.
    } else {
        return false;
    }
    return true;
}

// The sink writes through write because log lines can come from the search's thread while the
// shell's thread is also printing.
void UciProtocol::identify() {
    // A GUI reads everything the engine writes as protocol: from now on the
    // engine's log lines go out as info strings.
    chess::ChessLog::setSink([this](std::string_view line) { write("info string " + std::string(line) + '\n'); });
    _logsAsInfo = true;
    // The defaults come from the constants, not the current settings, so a second "uci" after a
    // setoption prints the same list. The int braces make the table depths print as numbers even
    // if their type is a character-sized one.
    _out << "id name chess-engine\n"
         << "id author the Chess team\n"
         << "option name Level type spin default " << kDefaultLevel << " min " << SearchDepths::kEasiestLevel << " max "
         << SearchDepths::kHardestLevel << "\n"
         << "option name Threads type spin default " << defaultThreads() << " min 1 max " << kMaxThreads << '\n'
         << "option name SearchDepthWeak type spin default " << int{SearchDepths::kWeak[kDefaultLevel - 1]}
         << " min 0 max " << kMaxDepth << '\n'
         << "option name SearchDepthStrong type spin default " << int{SearchDepths::kStrong[kDefaultLevel - 1]}
         << " min 0 max " << kMaxDepth << '\n'
         << "option name SearchDepthEndGame type spin default " << kEndGameDepth << " min 0 max " << kMaxDepth
         << '\n'
         << "uciok\n";
}

void UciProtocol::setOption(const Words& words) {
    const auto valueAt = std::find(words.begin(), words.end(), "value");
    // Exactly one word must follow "value". The order of the tests matters: the size is checked
    // before words[1] is read, and the missing "value" before the iterator is moved past it.
    if (words.size() < 3 || words[1] != "name" || valueAt == words.end() || valueAt + 2 != words.end()) {
        return error("usage: setoption name <name> value <number>");
    }
    const size_t valueIndex = static_cast<size_t>(valueAt - words.begin());
    // The name is kept as typed for error messages and lowered for the comparison, so option names
    // match in any case.
    const std::string given = join(words, 2, valueIndex);
    const std::string name = lower(given);
    int value = 0;
    if (!readInt(words[valueIndex + 1], value)) return error("option value must be a whole number");
    // Answers the error itself, so callers just skip the assignment: "Threads" with 300 gives
    // "Threads takes 1 to 256".
    auto inRange = [&](int least, int most) {
        if (value >= least && value <= most) return true;
        error(given + " takes " + std::to_string(least) + " to " + std::to_string(most));
        return false;
    };
    if (name == "level") {
        // A level overwrites both depths, so a SearchDepthWeak or SearchDepthStrong sent earlier
        // is lost and one sent later wins.
        if (inRange(SearchDepths::kEasiestLevel, SearchDepths::kHardestLevel)) applyLevel(value);
    } else if (name == "threads") {
        if (inRange(1, kMaxThreads)) _engine.searchThreads = value;
    } else if (name == "searchdepthweak") {
        // The range check has to come before the cast to a byte, where 260 would wrap to 4.
        if (inRange(0, kMaxDepth)) _engine.searchDepthWeak = static_cast<uint8_t>(value);
    } else if (name == "searchdepthstrong") {
        if (inRange(0, kMaxDepth)) _engine.searchDepthStrong = static_cast<uint8_t>(value);
    } else if (name == "searchdepthendgame") {
        if (inRange(0, kMaxDepth)) _engine.searchDepthEndGame = static_cast<uint8_t>(value);
    } else {
        error("unknown option '" + given + "'");
    }
}

// The level must already be within the table, as it is used as an index without a check; setOption
// tests it first.
void UciProtocol::applyLevel(int level) {
    _engine.searchDepthWeak = SearchDepths::kWeak[static_cast<size_t>(level - 1)];
    _engine.searchDepthStrong = SearchDepths::kStrong[static_cast<size_t>(level - 1)];
}

// The limits are read and checked but do not change the search: its cost is
// fixed by the level's depths.
void UciProtocol::go(const Words& words, const chess::cgBoard& board) {
    bool infinite = false;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "infinite") {
            infinite = true;
            continue;
        }
        const bool limit = word == "depth" || word == "movetime" || word == "wtime" || word == "btime" ||
                           word == "winc" || word == "binc" || word == "movestogo";
        if (!limit) return error("go takes depth, movetime, wtime, btime, winc, binc, movestogo or infinite");
        int value = 0;
        // Each limit uses up the word after it. In "go depth 5 infinite" the 5 is read here and
        // skipped by the extra step, so the loop goes on at "infinite".
        if (i + 1 >= words.size() || !readInt(words[i + 1], value)) return error(word + " needs a whole number");
        ++i;
    }
    // Done only after all words have been accepted, so a malformed go leaves a held move in place.
    // The new search will overwrite that move, so it has to go out first.
    flushHeldMove();
    const auto start = std::chrono::steady_clock::now();
    // The start time and the infinite flag are captured by value because the report runs after go
    // has returned.
    startSearch(board, [this, start, infinite](chess::cgBoard& searched, const chess::cgMoveList& rated) {
        const auto ms = std::chrono::steady_clock::now() - start;
        reportBestMove(searched, rated, std::chrono::duration_cast<std::chrono::milliseconds>(ms).count(), infinite);
    });
}

// A search stopped before it rated a move still answers a legal move: the
// first of the root list.
void UciProtocol::reportBestMove(chess::cgBoard& board, const chess::cgMoveList& rated, long long time,
                                 bool infinite) {
    // The root list tells two kinds of empty result apart: no legal move at all, answered with
    // UCI's null move 0000, and a search stopped before it rated one.
    const chess::cgMoveList roots = board.findStrictLegalMoves(board.whiteTurnToMove());
    std::string text;
    if (roots.empty()) {
        _heldBestMove = "bestmove 0000";
    } else if (rated.empty()) {
        _heldBestMove = "bestmove " + moveText(board, *roots.front());
    } else {
        const int64_t nodes = _engine.boardStatesExamined;
        // A search that took under a millisecond counts as one, which avoids a division by zero.
        // 50000 nodes in 250 ms give 200000 nodes a second.
        const long long nps = nodes * 1000LL / std::max<long long>(time, 1);
        // Values are thousandths of a pawn with White positive.
        const int value = rated.front()->val;
        // UCI wants centipawns from the side to move: a value of -350 with Black to move becomes
        // 35.
        const int centipawns = (board.whiteTurnToMove() ? value : -value) / 10;
        const int plies = searchedPlies(rated, roots.size());
        text = "info depth " + std::to_string(plies) + " nodes " + std::to_string(nodes) + " nps " +
               std::to_string(nps) + " time " + std::to_string(time) + " score cp " + std::to_string(centipawns) +
               " pv " + moveText(board, *rated.front()) + '\n';
        _heldBestMove = "bestmove " + moveText(board, *rated.front());
    }
    // For an infinite search the info line goes out now and the best move stays held for
    // flushHeldMove.
    if (!infinite) {
        text += *_heldBestMove + '\n';
        _heldBestMove.reset();
    }
    write(text);
}

// The root move plus the deepest search below one; a lone move is not searched.
int UciProtocol::searchedPlies(const chess::cgMoveList& moves, size_t rootMoves) const {
    if (rootMoves < 2) return 0;
    // With two to nine root moves the end game depth counts whatever the moves are: 1 + 4 = 5
    // plies at the default.
    if (rootMoves <= 9) return 1 + _engine.searchDepthEndGame;
    int depth = 0;
    // One strong move is enough to bring in the strong depth, because the greatest depth among the
    // rated moves is reported.
    for (const auto& m : moves) {
        const bool strong = m->positionalVal > chess::cgValueModifiers::AlphaBeta_Strong_Delineation;
        depth = std::max<int>(depth, strong ? _engine.searchDepthStrong : _engine.searchDepthWeak);
    }
    return 1 + depth;
}

// Prints the engine's values as they are, with White positive, unlike the score in the info line,
// which is turned to the side to move.
void UciProtocol::rate(const chess::cgBoard& board) {
    startSearch(board, [this](chess::cgBoard& searched, const chess::cgMoveList& rated) {
        std::string text;
        for (const auto& m : rated) text += moveText(searched, *m) + ':' + std::to_string(m->val) + ' ';
        write(text + "nodes " + std::to_string(_engine.boardStatesExamined) + '\n');
    });
}

void UciProtocol::startSearch(const chess::cgBoard& board,
                              std::function<void(chess::cgBoard& board, const chess::cgMoveList& rated)> report) {
    // Must be cleared before the job starts, or a stop left from the last search would end this
    // one at once.
    _engine.stopRequested = false;
    // The job works on its own copy, held by a shared pointer in the closure, so it does not
    // depend on the shell's board.
    auto searched = std::make_shared<chess::cgBoard>(board.duplicate());
    _job.start([this, searched, report] { report(*searched, search(*searched)); },
               [this] { _engine.stopRequested = true; });
}

chess::cgMoveList UciProtocol::search(const chess::cgBoard& board) {
    chess::cgMoveList rated;
    // The list arrives through a callback that captures a local by reference, so this relies on
    // makeMove having called it before returning. If it is not called, the result is empty.
    _engine.makeMove(
        board.duplicate(), board.whiteTurnToMove(), [&](chess::cgMoveList& moves) { rated = moves; }, nullptr,
        false);
    return rated;
}

void UciProtocol::flushHeldMove() {
    if (!_heldBestMove) return;
    write(*_heldBestMove + '\n');
    _heldBestMove.reset();
}

void UciProtocol::write(const std::string& text) {
    std::lock_guard guard(_outLock);
    _out << text;
    // Flushed each time so that a GUI reading through a pipe gets the answer without delay.
    _out.flush();
}

void UciProtocol::error(const std::string& message) { _out << "error: " << message << '\n'; }

// The board must be the position before the move, since the piece is read from its starting
// square. White promotes towards low square numbers and Black towards high ones, and a promotion
// is always written as to a queen.
std::string UciProtocol::moveText(const chess::cgBoard& board, const chess::cgSimpleMove& move) const {
    std::string text = board.SquareNames[move.from] + board.SquareNames[move.to];
    const int8_t piece = board.squares[move.from];
    if ((piece == 1 && move.to < board._whitePromotionBelow) || (piece == -1 && move.to > board._blackPromotionAbove)) {
        text += 'q';
    }
    return text;
}

}  // namespace tools

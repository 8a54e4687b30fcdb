#include "UciProtocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ostream>
#include <thread>

#include "chess/rules/ChessLog.h"
#include "chess/rules/cgValueModifiers.h"

namespace tools {

namespace {

constexpr int kDefaultLevel = 3;
constexpr int kMaxDepth = 20;
constexpr int kMaxThreads = 256;
// Weak and strong depths of levels 1 to 5; the endgame depth is not part of a level.
constexpr int kWeakDepths[] = {1, 2, 3, 4, 4};
constexpr int kStrongDepths[] = {0, 2, 4, 4, 5};
constexpr int kEndGameDepth = 4;

int defaultThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads); }

bool readInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && ptr == end;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string join(const UciProtocol::Words& words, size_t first, size_t last) {
    std::string text;
    for (size_t i = first; i < last; ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

}  // namespace

UciProtocol::UciProtocol(std::ostream& out) : _out(out), _engine(0, 0) {
    applyLevel(kDefaultLevel);
    _engine.searchDepthEndGame = kEndGameDepth;
    _engine.searchThreads = defaultThreads();
}

UciProtocol::~UciProtocol() {
    if (_logsAsInfo) chess::ChessLog::setSink({});
}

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
    _out.flush();
    return true;
}

void UciProtocol::identify() {
    // A GUI reads everything the engine writes as protocol: from now on the
    // engine's log lines go out as info strings.
    chess::ChessLog::setSink([this](std::string_view line) { _out << "info string " << line << '\n'; });
    _logsAsInfo = true;
    _out << "id name chess-engine\n"
         << "id author the Chess team\n"
         << "option name Level type spin default " << kDefaultLevel << " min 1 max 5\n"
         << "option name Threads type spin default " << defaultThreads() << " min 1 max " << kMaxThreads << '\n'
         << "option name SearchDepthWeak type spin default " << kWeakDepths[kDefaultLevel - 1] << " min 0 max "
         << kMaxDepth << '\n'
         << "option name SearchDepthStrong type spin default " << kStrongDepths[kDefaultLevel - 1] << " min 0 max "
         << kMaxDepth << '\n'
         << "option name SearchDepthEndGame type spin default " << kEndGameDepth << " min 0 max " << kMaxDepth
         << '\n'
         << "uciok\n";
}

void UciProtocol::setOption(const Words& words) {
    const auto valueAt = std::find(words.begin(), words.end(), "value");
    if (words.size() < 3 || words[1] != "name" || valueAt == words.end() || valueAt + 2 != words.end()) {
        return error("usage: setoption name <name> value <number>");
    }
    const size_t valueIndex = static_cast<size_t>(valueAt - words.begin());
    const std::string given = join(words, 2, valueIndex);
    const std::string name = lower(given);
    int value = 0;
    if (!readInt(words[valueIndex + 1], value)) return error("option value must be a whole number");
    auto inRange = [&](int least, int most) {
        if (value >= least && value <= most) return true;
        error(given + " takes " + std::to_string(least) + " to " + std::to_string(most));
        return false;
    };
    if (name == "level") {
        if (inRange(1, 5)) applyLevel(value);
    } else if (name == "threads") {
        if (inRange(1, kMaxThreads)) _engine.searchThreads = value;
    } else if (name == "searchdepthweak") {
        if (inRange(0, kMaxDepth)) _engine.searchDepthWeak = static_cast<uint8_t>(value);
    } else if (name == "searchdepthstrong") {
        if (inRange(0, kMaxDepth)) _engine.searchDepthStrong = static_cast<uint8_t>(value);
    } else if (name == "searchdepthendgame") {
        if (inRange(0, kMaxDepth)) _engine.searchDepthEndGame = static_cast<uint8_t>(value);
    } else {
        error("unknown option '" + given + "'");
    }
}

void UciProtocol::applyLevel(int level) {
    _engine.searchDepthWeak = static_cast<uint8_t>(kWeakDepths[level - 1]);
    _engine.searchDepthStrong = static_cast<uint8_t>(kStrongDepths[level - 1]);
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
        if (i + 1 >= words.size() || !readInt(words[i + 1], value)) return error(word + " needs a whole number");
        ++i;
    }
    flushHeldMove();

    const auto start = std::chrono::steady_clock::now();
    const chess::cgMoveList moves = search(board);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (moves.empty()) {
        _heldBestMove = "bestmove 0000";
    } else {
        const int64_t nodes = _engine.boardStatesExamined;
        const long long time = ms.count();
        const long long nps = nodes * 1000LL / std::max<long long>(time, 1);
        // Values are thousandths of a pawn with White positive.
        const int value = moves.front()->val;
        const int centipawns = (board.whiteTurnToMove() ? value : -value) / 10;
        const int plies = searchedPlies(moves);
        _out << "info depth " << plies << " nodes " << nodes << " nps " << nps << " time " << time << " score cp "
             << centipawns << " pv " << moveText(board, *moves.front()) << '\n';
        _heldBestMove = "bestmove " + moveText(board, *moves.front());
    }
    if (!infinite) flushHeldMove();
}

// The root move plus the deepest search below one; a lone move is not searched.
int UciProtocol::searchedPlies(const chess::cgMoveList& moves) const {
    if (moves.size() < 2) return 0;
    if (moves.size() <= 9) return 1 + _engine.searchDepthEndGame;
    int depth = 0;
    for (const auto& m : moves) {
        const bool strong = m->positionalVal > chess::cgValueModifiers::AlphaBeta_Strong_Delineation;
        depth = std::max<int>(depth, strong ? _engine.searchDepthStrong : _engine.searchDepthWeak);
    }
    return 1 + depth;
}

void UciProtocol::rate(const chess::cgBoard& board) {
    const chess::cgMoveList moves = search(board);
    for (const auto& m : moves) _out << moveText(board, *m) << ':' << m->val << ' ';
    _out << "nodes " << _engine.boardStatesExamined << '\n';
}

chess::cgMoveList UciProtocol::search(const chess::cgBoard& board) {
    chess::cgMoveList rated;
    _engine.makeMove(
        board.duplicate(), board.whiteTurnToMove(), [&](chess::cgMoveList& moves) { rated = moves; }, nullptr,
        false);
    return rated;
}

void UciProtocol::flushHeldMove() {
    if (!_heldBestMove) return;
    _out << *_heldBestMove << '\n';
    _heldBestMove.reset();
}

void UciProtocol::error(const std::string& message) { _out << "error: " << message << '\n'; }

std::string UciProtocol::moveText(const chess::cgBoard& board, const chess::cgSimpleMove& move) const {
    std::string text = board.SquareNames[move.from] + board.SquareNames[move.to];
    const int8_t piece = board.squares[move.from];
    if ((piece == 1 && move.to < board._whitePromotionBelow) || (piece == -1 && move.to > board._blackPromotionAbove)) {
        text += 'q';
    }
    return text;
}

}  // namespace tools

#pragma once
// The UCI side of chess-engine: identification, options, searches by the
// computer opponent at the chosen level, and the debug commands eval and rate.
// Searches (go, rate) run as the shell's background job to their fixed depth
// unless stopped; a stopped one answers with the best move rated by then.
// After "go infinite" the best move is held back until "stop". Once "uci" has
// come, the engine's log lines are written as "info string" lines.
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "BackgroundJob.h"
#include "chess/ai/cgEngine.h"
#include "chess/rules/cgBoard.h"

namespace tools {

class UciProtocol {
public:
    using Words = std::vector<std::string>;

    // Writes to `out` under `outLock`, and runs searches as `job`.
    UciProtocol(std::ostream& out, std::mutex& outLock, BackgroundJob& job);
    ~UciProtocol();
    UciProtocol(const UciProtocol&) = delete;
    UciProtocol& operator=(const UciProtocol&) = delete;

    // Handles `words` if they are one of its commands, on the shell's position
    // (ucinewgame resets it); false otherwise. Errors answer one "error:" line.
    bool handle(const Words& words, chess::cgBoard& board);

private:
    void identify();
    void setOption(const Words& words);
    void go(const Words& words, const chess::cgBoard& board);
    void rate(const chess::cgBoard& board);
    // Runs `report` with the engine's worker-mode search of `board` as a
    // background job; the list is empty when the side has no move or the
    // search was stopped before it had rated one.
    void startSearch(const chess::cgBoard& board,
                     std::function<void(chess::cgBoard& board, const chess::cgMoveList& rated)> report);
    chess::cgMoveList search(const chess::cgBoard& board);
    void reportBestMove(chess::cgBoard& board, const chess::cgMoveList& rated, long long ms, bool infinite);
    int searchedPlies(const chess::cgMoveList& moves, size_t rootMoves) const;
    void applyLevel(int level);
    void flushHeldMove();
    void error(const std::string& message);
    std::string moveText(const chess::cgBoard& board, const chess::cgSimpleMove& move) const;

    void write(const std::string& text);

    std::ostream& _out;
    std::mutex& _outLock;
    BackgroundJob& _job;
    chess::cgEngine _engine;
    std::optional<std::string> _heldBestMove;
    bool _logsAsInfo = false;
};

}  // namespace tools

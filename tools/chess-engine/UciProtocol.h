#pragma once
// The UCI side of chess-engine: identification, options, searches by the
// computer opponent at the chosen level, and the debug commands eval and rate.
// A search runs to its fixed depth before the next command is read; after
// "go infinite" the best move is held back until "stop". Once "uci" has come,
// the engine's log lines are written as "info string" lines.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "chess/ai/cgEngine.h"
#include "chess/rules/cgBoard.h"

namespace tools {

class UciProtocol {
public:
    using Words = std::vector<std::string>;

    explicit UciProtocol(std::ostream& out);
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
    // Runs the engine's worker-mode search; the list is empty when the side has no move.
    chess::cgMoveList search(const chess::cgBoard& board);
    int searchedPlies(const chess::cgMoveList& moves) const;
    void applyLevel(int level);
    void flushHeldMove();
    void error(const std::string& message);
    std::string moveText(const chess::cgBoard& board, const chess::cgSimpleMove& move) const;

    std::ostream& _out;
    chess::cgEngine _engine;
    std::optional<std::string> _heldBestMove;
    bool _logsAsInfo = false;
};

}  // namespace tools

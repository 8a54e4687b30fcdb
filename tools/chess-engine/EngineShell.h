#pragma once
// The chess-engine command line: one command a line on standard input, answers
// on standard output. A malformed or illegal command answers one "error:" line
// and changes nothing. Besides the rules' own commands it speaks UCI (UciProtocol).
// Perft and searches run in the background: "stop" ends them soon, "isready"
// is answered at once, and every other command waits until they are done.
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "BackgroundJob.h"
#include "UciProtocol.h"
#include "chess/rules/cgBoard.h"

namespace tools {

class EngineShell {
public:
    // `jobDone` runs on the background thread when a perft or a search ends.
    explicit EngineShell(std::ostream& out, std::function<void()> jobDone = {});
    ~EngineShell();
    EngineShell(const EngineShell&) = delete;
    EngineShell& operator=(const EngineShell&) = delete;

    // Runs one command line; false once the shell should stop (quit). While a
    // perft or a search runs, only stop and isready take effect at once; any
    // other command first waits for it to end.
    bool handle(std::string_view line);
    bool busy() const { return _job.busy(); }
    void stop() { _job.stop(); }  // ends a running perft or search, which answers
    static bool answeredWhileBusy(std::string_view line);

    const chess::cgBoard& board() const { return _board; }

private:
    using Words = std::vector<std::string>;

    void position(const Words& words);
    void display();
    void listMoves(bool strict);
    void notation();
    void go(const Words& words);
    void error(const std::string& message);
    void say(const std::string& text);
    // Plays coordinate moves ("e2e4", "e7e8q") that are in findStrictLegalMoves.
    bool playMoves(chess::cgBoard& board, const Words& words, size_t first);
    std::string moveText(const chess::cgBoard& board, uint8_t from, uint8_t to) const;

    std::ostream& _out;
    std::mutex _outLock;  // the background job writes too
    chess::cgBoard _board;
    BackgroundJob _job;
    std::atomic<bool> _perftStop{false};
    UciProtocol _uci;
};

}  // namespace tools

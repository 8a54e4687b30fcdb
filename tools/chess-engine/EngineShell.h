#pragma once
// The chess-engine command line: one command a line on standard input, answers
// on standard output. A malformed or illegal command answers one "error:" line
// and changes nothing. Besides the rules' own commands it speaks UCI (UciProtocol).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "UciProtocol.h"
#include "chess/rules/cgBoard.h"

namespace tools {

class EngineShell {
public:
    explicit EngineShell(std::ostream& out);

    // Runs one command line; false once the shell should stop (quit).
    bool handle(std::string_view line);

    const chess::cgBoard& board() const { return _board; }

private:
    using Words = std::vector<std::string>;

    void position(const Words& words);
    void display();
    void listMoves(bool strict);
    void notation();
    void go(const Words& words);
    void error(const std::string& message);
    // Plays coordinate moves ("e2e4", "e7e8q") that are in findStrictLegalMoves.
    bool playMoves(chess::cgBoard& board, const Words& words, size_t first);
    std::string moveText(const chess::cgBoard& board, uint8_t from, uint8_t to) const;

    std::ostream& _out;
    chess::cgBoard _board;
    UciProtocol _uci;
};

}  // namespace tools

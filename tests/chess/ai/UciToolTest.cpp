// Drives the real chess-engine program with UCI commands and checks its
// answers against the engine's own list and the plain search.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../rules/EngineProcess.h"
#include "SearchTestSupport.h"

namespace chess {
namespace {

// The program's output lines; `answers` lines are read before its input ends.
std::vector<std::string> run(const std::string& commands, size_t answers = 0) {
    return test::runEngine(commands, answers);
}

// The rate line the plain search gives: "<move>:<val> ... nodes <n>".
std::string plainRateLine(const cgBoard& position, int weak, int strong, int endGame) {
    // Values are from white's view and the list is sorted for the side to move, so black's line
    // starts with its lowest value. Tests compare the whole line, so a difference in order, value
    // or node count fails them.
    const PlainResult plain = plainSearch(position, position.whiteTurnToMove(), weak, strong, endGame);
    std::string line;
    for (const auto& m : plain.moves) line += moveName(position, *m) + ":" + std::to_string(m->val) + " ";
    return line + "nodes " + std::to_string(plain.examined);
}

constexpr const char* kItalian = "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

TEST(UciToolTest, HandshakeNamesTheEngineAndItsOptions) {
    const auto out = run("uci\nquit\n");
    // Seven lines are checked by index and "uciok" follows them, hence at least eight.
    ASSERT_GE(out.size(), 8u);
    EXPECT_EQ(out[0], "id name chess-engine");
    // rfind with position 0 matches at the start of the line alone, so this checks a prefix and
    // leaves the rest open.
    EXPECT_EQ(out[1].rfind("id author ", 0), 0u);
    EXPECT_EQ(out[2], "option name Level type spin default 3 min 1 max 5");
    EXPECT_EQ(out[3].rfind("option name Threads type spin default ", 0), 0u);
    EXPECT_EQ(out[4], "option name SearchDepthWeak type spin default 3 min 0 max 20");
    EXPECT_EQ(out[5], "option name SearchDepthStrong type spin default 4 min 0 max 20");
    EXPECT_EQ(out[6], "option name SearchDepthEndGame type spin default 4 min 0 max 20");
    EXPECT_EQ(out.back(), "uciok");
}

TEST(UciToolTest, RateListsTheLevelsSearchAsThePlainSearchDoes) {
    struct Case {
        int level, weak, strong;
    };
    const cgBoard position = boardFromFen(kItalian);
    for (const Case c : {Case{1, 1, 0}, Case{2, 2, 2}}) {
        SCOPED_TRACE(c.level);
        const auto out = run(std::string("setoption name Level value ") + std::to_string(c.level) +
                             "\nposition fen " + kItalian + "\nrate\n", 1);
        ASSERT_EQ(out.size(), 1u);
        // The position has more than nine root moves, so the end game depth of 4 passed here is
        // not used; the weak and strong depths decide the result.
        EXPECT_EQ(out[0], plainRateLine(position, c.weak, c.strong, 4));
    }
}

TEST(UciToolTest, DepthOptionsAndThreadsChangeTheSearchAsSet) {
    cgBoard afterE4 = boardFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    playMove(afterE4, "e2e4");
    // Three different depths are used, so options stored under the wrong name would be noticed.
    // The expected line is the same for one and four threads, node count included.
    const std::string expected = plainRateLine(afterE4, 2, 1, 0);
    for (const char* threads : {"1", "4"}) {
        // One option name is written in lower case on purpose: names must match whatever their
        // case.
        const auto out = run(std::string("setoption name Threads value ") + threads +
                             "\nsetoption name SearchDepthWeak value 2\nsetoption name searchdepthstrong value 1\n"
                             "setoption name SearchDepthEndGame value 0\nposition startpos moves e2e4\nrate\n", 1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], expected) << threads << " threads";
    }
}

TEST(UciToolTest, GoReportsTheBestEntryFromTheSideToMovesView) {
    // Captures depth, nodes, score and move. Speed and time differ from run to run, so they are
    // matched but not captured.
    const std::regex info(R"(info depth (\d+) nodes (\d+) nps \d+ time \d+ score cp (-?\d+) pv (\w+))");
    for (const char* moves : {"", " moves e2e4"}) {
        SCOPED_TRACE(moves);
        const auto out = run(std::string("setoption name Level value 2\nposition startpos") + moves +
                             "\nrate\ngo wtime 60000 btime 60000 winc 0 binc 0\n", 3);
        ASSERT_EQ(out.size(), 3u);
        // The rate line begins with the best move. From an entry such as "g1f3:40", the part
        // before the colon is the move and the part after it the value.
        const std::string first = out[0].substr(0, out[0].find(' '));
        const std::string bestMove = first.substr(0, first.find(':'));
        const int val = std::stoi(first.substr(first.find(':') + 1));
        std::smatch m;
        ASSERT_TRUE(std::regex_match(out[1], m, info)) << out[1];
        EXPECT_EQ(m[1], "3");  // the root move and two plies below it
        EXPECT_EQ(m[2], out[0].substr(out[0].rfind(' ') + 1));
        const bool whiteToMove = std::string(moves).empty();
        // The list holds values from white's view in tenths of a centipawn, while UCI wants
        // centipawns from the side to move: -120 with black to move is reported as 12.
        EXPECT_EQ(std::stoi(m[3]), (whiteToMove ? val : -val) / 10);
        EXPECT_EQ(m[4], bestMove);
        EXPECT_EQ(out[2], "bestmove " + bestMove);
    }
}

TEST(UciToolTest, AfterTheHandshakeLogLinesAreInfoStrings) {
    // Eleven lines are the eight of the handshake, then the log line, the info line and the best
    // move. The checks count from the end, so they do not depend on the handshake's length.
    const auto out = run("uci\nposition startpos\ngo depth 1\n", 11);
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[out.size() - 3], "info string engine making move");
    EXPECT_EQ(out.back().rfind("bestmove ", 0), 0u);
}

TEST(UciToolTest, InfiniteHoldsTheBestMoveUntilStop) {
    test::EngineProcess engine;
    engine.send("setoption name Level value 1\nposition startpos\ngo infinite\n");
    // Waiting for the info line makes sure the search has finished before "isready" is sent.
    // "readyok" ahead of "bestmove" then shows that the finished answer was held back, and the
    // total of three lines that the second "stop" added nothing.
    std::vector<std::string> out = engine.readLines(1);
    engine.send("isready\nstop\nstop\n");
    engine.closeInput();
    for (const std::string& line : engine.readToEnd()) out.push_back(line);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].rfind("info depth ", 0), 0u);
    EXPECT_EQ(out[1], "readyok");
    EXPECT_EQ(out[2].rfind("bestmove ", 0), 0u);
}

// At the largest depths a search runs for hours; stop, quit and the end of
// input once went unread until it ended. Stopped before it rated a move, it
// answers the first of its root moves.
TEST(UciToolTest, StopQuitAndTheEndOfInputEndASearchAtTheLargestDepth) {
    const std::string deepest =
        "setoption name SearchDepthWeak value 20\nsetoption name SearchDepthStrong value 20\n"
        "setoption name SearchDepthEndGame value 20\nposition startpos moves e2e4\n";
    for (const char* threads : {"1", "4"}) {
        // The empty ending sends no further command, so the search has to end because the input
        // does.
        for (const char* ending : {"stop\nisready\n", "quit\n", ""}) {
            SCOPED_TRACE(std::string(threads) + " threads, then " + ending);
            const auto out =
                run(deepest + "setoption name Threads value " + threads + "\ngo\nisready\n" + ending);
            ASSERT_GE(out.size(), 2u);
            EXPECT_EQ(out[0], "readyok") << "answered while the search runs";
            // b8c6 is the first root move for black after e2e4. No info line comes before it, as
            // the search was stopped before it had a rating to report.
            EXPECT_EQ(out[1], "bestmove b8c6");
            // Ending with "stop" leaves the program running, so the "isready" after it is answered
            // with a third line.
            EXPECT_EQ(out.size(), std::string(ending).rfind("stop", 0) == 0 ? 3u : 2u);
        }
    }
}

TEST(UciToolTest, AStoppedInfiniteSearchAnswersOnce) {
    // No position is sent, so the search runs from the start position, where b1c3 is the first
    // root move. The closing "isready" shows that the second "stop" gave no second answer.
    const auto out = run(
        "setoption name SearchDepthWeak value 20\nsetoption name SearchDepthStrong value 20\n"
        "go infinite\nstop\nstop\nisready\n");
    EXPECT_EQ(out, (std::vector<std::string>{"bestmove b1c3", "readyok"}));
}

TEST(UciToolTest, SpecialPositions) {
    struct Case {
        const char* commands;
        size_t answers;
        const char* last;
    };
    // In turn: a promotion, whose move carries a fifth letter; a stalemate, answered by the null
    // move with no info line; a lone legal move, the king taking the rook; and the static score at
    // the start, after e2e4, and after "ucinewgame" has put the start position back.
    for (const Case c : {
             Case{"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1\ngo movetime 100\n", 2, "bestmove a7a8q"},
             Case{"position fen 7k/5Q2/8/8/8/8/8/K7 b - - 0 1\ngo depth 5\n", 1, "bestmove 0000"},
             Case{"position fen k7/1R6/8/8/8/8/8/K7 b - - 0 1\ngo\n", 2, "bestmove a8b7"},
             Case{"eval\n", 1, "-10"},
             Case{"position startpos moves e2e4\neval\n", 1, "12"},
             Case{"position startpos moves e2e4\nucinewgame\neval\n", 1, "-10"},
         }) {
        SCOPED_TRACE(c.commands);
        const auto out = run(c.commands, c.answers);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), c.last);
    }
}

TEST(UciToolTest, BadOptionsAndLimitsAnswerOneErrorLineAndChangeNothing) {
    // Taken from a separate run with the default options, as the line to expect after a refused
    // command.
    const std::string before = run(std::string("position fen ") + kItalian + "\nrate\n", 1).at(0);
    for (const char* command : {"setoption name Level value 9", "setoption name Level value three",
                                "setoption name Bogus value 1", "setoption Level 3", "setoption name Threads value 0",
                                "go movetime soon", "go depth", "go nodes 100"}) {
        SCOPED_TRACE(command);
        const auto out = run(std::string("position fen ") + kItalian + "\n" + command + "\nrate\n", 2);
        // Exactly two lines also means that a refused "go" started no search, since that would
        // have printed more. The unchanged rate line, with its node count, shows that the depths
        // stayed as they were.
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].rfind("error: ", 0), 0u);
        EXPECT_EQ(out[1], before);
    }
}

}  // namespace
}  // namespace chess

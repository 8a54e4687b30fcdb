// Drives the real chess-engine program through its standard input.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EngineProcess.h"

namespace {

// The program's output; `answers` lines are read before its input ends.
std::string run(const std::string& commands, size_t answers = 0) {
    // Ends every line with a line break, so tests can compare the whole output with one literal.
    std::string output;
    for (const std::string& line : chess::test::runEngine(commands, answers)) output += line + '\n';
    return output;
}

// Splits the output again. Empty lines in the middle are kept, which the perft and stalemate
// checks count on, and the final line break adds no empty entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

// Twenty root moves, an empty line and the total make 22 lines. The run waits for them all before
// it closes the input, since the end of input would stop the perft.
TEST(ChessEngineToolTest, PerftFromTheStartPosition) {
    const auto out = lines(run("position startpos\ngo perft 3\n", 22));
    ASSERT_EQ(out.size(), 22u);
    EXPECT_EQ(out[0], "b1c3: 440");
    EXPECT_EQ(out[20], "");
    EXPECT_EQ(out[21], "Nodes searched: 8902");
}

// One batch, one answer line per listing. In the stalemate the plain list prints a placeholder
// while the strict list prints an empty line.
TEST(ChessEngineToolTest, MoveListsMarkCastlingEnPassantAndThePlaceholder) {
    const auto out = lines(run(
        "position fen r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1\nstrict\n"
        "position fen k7/8/1Q6/8/8/8/8/4K3 b - - 0 1\nmoves\nstrict\nisready\n"));
    ASSERT_EQ(out.size(), 4u);
    // Finding the text at position 0 means that the line starts with it.
    EXPECT_EQ(out[0].rfind("e5d6:127e ", 0), 0u);
    EXPECT_NE(out[0].find(" e1c1:30c"), std::string::npos);
    EXPECT_NE(out[0].find(" e1g1:30c"), std::string::npos);
    EXPECT_EQ(out[1], "none:0");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], "readyok");
}

TEST(ChessEngineToolTest, NotationAndDiagramOfTheMovesPlayed) {
    const auto out = lines(run("position startpos moves e2e4 e7e5 g1f3\nnotation\nd\n"));
    // One line of notation and ten for the diagram, the last of which is the FEN.
    ASSERT_EQ(out.size(), 11u);
    EXPECT_EQ(out[0], "1. e4 e5 2. Nf3");
    EXPECT_EQ(out[1], " [-2]  [-3]  [-4]  [-5]  [-6]  [-4]  [-3]  [-2] ");
    EXPECT_EQ(out[10], "Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
}

TEST(ChessEngineToolTest, PromotionsTakeAnOptionalQueenLetter) {
    const auto out = lines(run(
        "position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1\ngo perft 1\n"
        "position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8q\nd\n"
        "position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8\nd\n", 3));
    EXPECT_EQ(out[0], "a7a8q: 1");
    EXPECT_EQ(out.back(), "Fen: Q3k3/8/8/8/8/8/8/4K3 b - - 0 1");
    // Ten lines before the end stands the FEN of the diagram printed for the move with the letter
    // q.
    EXPECT_EQ(out[out.size() - 11], "Fen: Q3k3/8/8/8/8/8/8/4K3 b - - 0 1");
}

TEST(ChessEngineToolTest, BadCommandsAnswerOneErrorLineAndChangeNothing) {
    const char* const bad[] = {
        "position startpos moves e2e4 e7e5 e1e3",
        "position startpos moves e2e9",
        "position startpos moves e2e4q",
        "position startpos junk",
        "position fen 8/8/8 w - - 0 1",
        "position",
        "go perft",
        "go perft 0",
        "go perft two",
        "go depth three",
        "flip",
    };
    for (const char* command : bad) {
        SCOPED_TRACE(command);
        // The bad command stands between a good position and a diagram, which must still show
        // d2d4. One error line and ten diagram lines make 11.
        const auto out = lines(run(std::string("position startpos moves d2d4\n") + command + "\nd\n"));
        ASSERT_EQ(out.size(), 11u);
        EXPECT_EQ(out[0].rfind("error: ", 0), 0u);
        EXPECT_EQ(out[10], "Fen: rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1");
    }
}

// A perft this deep runs for hours; each of these once went unread until it ended.
TEST(ChessEngineToolTest, StopQuitAndTheEndOfInputEndALongPerft) {
    const struct {
        const char* after;
        const char* output;
    } cases[] = {
        {"stop\nisready\n", "perft stopped\nreadyok\n"},
        {"quit\nisready\n", "perft stopped\n"},
        {"", "perft stopped\n"},
        {"isready\nstop\n", "readyok\nperft stopped\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        // With no answers to wait for, the input is closed right after sending, so the case
        // without a further command tests the end of input itself.
        EXPECT_EQ(run(std::string("go perft 10\n") + c.after), c.output);
    }
}

// The first diagram is held back until the perft ends, yet the stop sent after it must get through
// at once. One line and two diagrams of ten make 21.
TEST(ChessEngineToolTest, ACommandWaitsForTheRunningPerftAndALaterStopStillEndsIt) {
    const auto out = lines(run("position startpos moves e2e4\ngo perft 10\nd\nstop\nd\n"));
    ASSERT_EQ(out.size(), 21u);
    EXPECT_EQ(out[0], "perft stopped");
    EXPECT_EQ(out[10], "Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(out[20], out[10]);
}

TEST(ChessEngineToolTest, QuitStopsReading) {
    // The second isready stays unanswered.
    EXPECT_EQ(run("isready\nquit\nisready\n"), "readyok\n");
}

}  // namespace

/*
 * Checks that lines logged by the chess rules on several threads arrive complete and at debug
 * level in the runtime log while the main thread writes there too. Both sinks are replaced for the
 * test and put back after the workers have been joined.
 */
#include "game/table/ChessLogBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "chess/rules/ChessLog.h"
#include "chess/rules/cgBoard.h"
#include "runtime/core/Log.h"

namespace game {
namespace {

// The search logs from its worker threads while the main loop logs too.
TEST(ChessLogBridgeTest, ChessLinesFromManyThreadsReachTheRuntimeLogWholeAtDebugLevel) {
    std::vector<std::pair<rt::LogLevel, std::string>> lines;
    auto previous = rt::Log::setSink([&lines](rt::LogLevel level, std::string_view line) {
        lines.emplace_back(level, std::string(line));
    });
    auto previousChess = chess::ChessLog::setSink({});
    ChessLogBridge::install();

    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            chess::cgBoard board;
            // A null move makes the board log one known line, which gives a simple source of
            // output.
            for (int i = 0; i < kLines; ++i) board.move(nullptr);
        });
    }
    for (int i = 0; i < kLines; ++i) rt::Log::warning("main loop");
    for (std::thread& thread : threads) thread.join();

    chess::ChessLog::setSink(std::move(previousChess));
    rt::Log::setSink(std::move(previous));
    int chessLines = 0;
    for (const auto& [level, line] : lines) {
        if (line == "main loop") continue;
        EXPECT_EQ(line, "move is NULL");
        EXPECT_EQ(level, rt::LogLevel::Debug);
        ++chessLines;
    }
    // 4 threads times 200 lines makes 800; a lost or doubled line changes the count.
    EXPECT_EQ(chessLines, kThreads * kLines);
}

}  // namespace
}  // namespace game

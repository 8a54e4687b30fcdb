// Search benchmark: the 12 positions of suite.fen at each level, single thread
// and parallel, then level 5 against the plain baseline. Every run's lists are
// compared with the single-threaded ones: values and order must be identical.
// Engine runs are repeated and the fastest kept, as other work on the machine
// only ever slows a run down.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "PlainSearch.h"
#include "chess/ai/SearchDepths.h"
#include "chess/ai/cgEngine.h"
#include "chess/rules/ChessLog.h"
#include "chess/rules/cgBoard.h"

namespace {

using chess::cgBoard;
using chess::cgEngine;
using chess::cgMoveList;

struct Level {
    int weak, strong;
};
// The game's levels 1 to 5; the endgame depth stays 4.
constexpr Level level(int l) { return {chess::SearchDepths::kWeak[l - 1], chess::SearchDepths::kStrong[l - 1]}; }
// Index 0 is level 1, so level 5 is kLevels[4]. The table is built at compile time, where reading
// outside the depth tables would be an error.
constexpr Level kLevels[] = {level(1), level(2), level(3), level(4), level(5)};
constexpr int kEndGameDepth = 4;

using Rated = std::vector<std::pair<std::string, int>>;

// Totals over the whole suite, with one list per position in suite order, so two runs can be
// compared list by list.
struct Run {
    long long nodes = 0;
    double ms = 0;
    std::vector<Rated> lists;
};

// Turns moves into plain text and value, such as "e2e4" with its rating, so that lists from
// different searches compare by content and order instead of by pointer. The board only supplies
// square names.
Rated rated(const cgBoard& board, const cgMoveList& moves) {
    Rated out;
    for (const auto& m : moves) out.emplace_back(board.SquareNames[m->from] + board.SquareNames[m->to], m->val);
    return out;
}

std::vector<cgBoard> loadSuite(const std::string& path) {
    std::vector<cgBoard> suite;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        cgBoard board;
        std::string error;
        if (!board.loadFEN(line, error)) {
            std::fprintf(stderr, "bench_search: %s: %s\n", line.c_str(), error.c_str());
            // One unreadable position discards the whole suite, and main then stops on the empty
            // result, as it does for a file that cannot be opened. A partial suite would give
            // totals that cannot be compared.
            return {};
        }
        suite.push_back(std::move(board));
    }
    return suite;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

constexpr int kRepeats = 3;

// One pass over the suite with a fresh engine. Positions are searched one after another; threads
// only sets how many the engine may use within a search.
Run runEngineOnce(const std::vector<cgBoard>& suite, Level level, int threads) {
    cgEngine engine(static_cast<uint8_t>(level.weak), static_cast<uint8_t>(level.strong));
    engine.searchDepthEndGame = kEndGameDepth;
    engine.searchThreads = threads;
    Run run;
    for (const cgBoard& position : suite) {
        // The search is given its own duplicate, since the suite is reused by later runs. The copy
        // is made before the clock starts.
        cgBoard board = position.duplicate();
        Rated list;
        const auto start = std::chrono::steady_clock::now();
        engine.makeMove(
            std::move(board), position.whiteTurnToMove(),
            [&](cgMoveList& moves) { list = rated(position, moves); }, nullptr, false);
        run.ms += msSince(start);
        run.nodes += engine.boardStatesExamined;
        run.lists.push_back(std::move(list));
    }
    return run;
}

// Keeps the fastest of kRepeats passes: times of 120, 100 and 110 ms give 100. The flag identical
// is only ever lowered here, so one difference in any call stays visible to the end.
Run runEngine(const std::vector<cgBoard>& suite, Level level, int threads, bool& identical) {
    Run best = runEngineOnce(suite, level, threads);
    for (int r = 1; r < kRepeats; ++r) {
        Run run = runEngineOnce(suite, level, threads);
        identical = identical && run.lists == best.lists && run.nodes == best.nodes;
        if (run.ms < best.ms) best = std::move(run);
    }
    return best;
}

// How much faster the machine is with every core busy than with one, right
// now: the same single-threaded suite run once per core at the same time.
// No parallel search can beat it; on a shared machine it is well below the
// core count.
double parallelCeiling(const std::vector<cgBoard>& suite, Level level, int cores) {
    // Required by runEngine but not passed on: this function only measures time.
    bool identical = true;
    const double alone = runEngine(suite, level, 1, identical).ms;
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    // The lambdas hold suite and level by reference, so all threads must be joined before this
    // function returns. Each builds its own engine and boards.
    for (int t = 0; t < cores; ++t) threads.emplace_back([&] { runEngineOnce(suite, level, 1); });
    for (auto& t : threads) t.join();
    // Work done at once divided by the time it took: with 8 cores, a suite taking 1000 ms alone
    // and 1600 ms for all eight together gives 8 * 1000 / 1600 = 5.0.
    return alone * cores / msSince(start);
}

// Follows the same steps as runEngineOnce, with the copy again outside the timing, so that the two
// times can be set against each other. It makes a single pass, without repeats.
Run runBaseline(const std::vector<cgBoard>& suite, Level level) {
    Run run;
    for (const cgBoard& position : suite) {
        cgBoard board = position.duplicate();
        const auto start = std::chrono::steady_clock::now();
        const auto result = chess::PlainSearch::rate(std::move(board), position.whiteTurnToMove(), level.weak,
                                                     level.strong, kEndGameDepth);
        run.ms += msSince(start);
        run.nodes += result.examined;
        run.lists.push_back(rated(position, result.moves));
    }
    return run;
}

void printRow(const char* level, const char* mode, const Run& run) {
    // Nodes per millisecond times 1000 is nodes per second: 500,000 nodes in 250 ms print as
    // 2000000. A time of zero prints 0 instead of dividing by it.
    std::printf("%-6s %-14s %12lld %10.1f %12.0f\n", level, mode, run.nodes, run.ms,
                run.ms > 0 ? run.nodes / run.ms * 1000.0 : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    // Discards the chess code's log lines, which would otherwise mix with the table or cost time
    // in the search.
    chess::ChessLog::setSink([](std::string_view) {});
    const std::string path = argc > 1 ? argv[1] : SEARCH_SUITE;
    const std::vector<cgBoard> suite = loadSuite(path);
    if (suite.empty()) {
        std::fprintf(stderr, "bench_search: no positions in %s\n", path.c_str());
        return 1;
    }
    // hardware_concurrency may return 0 when the count is unknown; at least one thread is then
    // used.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::printf("%zu positions, %d threads for the parallel search\n\n", suite.size(), cores);
    std::printf("%-6s %-14s %12s %10s %12s\n", "level", "mode", "nodes", "ms", "nodes/s");

    bool identical = true;
    Run single5, parallel5;
    for (int l = 0; l < 5; ++l) {
        const std::string name = std::to_string(l + 1);
        Run single = runEngine(suite, kLevels[l], 1, identical);
        Run parallel = runEngine(suite, kLevels[l], cores, identical);
        printRow(name.c_str(), "single", single);
        printRow(name.c_str(), "parallel", parallel);
        // runEngine has compared the repeats within each mode; this compares the two modes with
        // each other.
        identical = identical && parallel.lists == single.lists && parallel.nodes == single.nodes;
        if (l == 4) {
            // Level 5 is kept for the baseline comparison and the ratios below. The move comes
            // last because it empties the lists that the check above reads.
            single5 = std::move(single);
            parallel5 = std::move(parallel);
        }
    }
    const Run baseline = runBaseline(suite, kLevels[4]);
    printRow("5", "plain baseline", baseline);
    // Comparing with the single thread is enough, as the parallel run was already checked against
    // it in the loop.
    identical = identical && baseline.lists == single5.lists && baseline.nodes == single5.nodes;

    std::printf("\nlevel 5: single thread %.1fx the plain baseline, parallel %.1fx (goal 50x)\n",
                baseline.ms / single5.ms, baseline.ms / parallel5.ms);
    // The goal is 70 percent of the core count, 5.6x on 8 cores. Goals are printed for the reader
    // and do not affect the exit code.
    std::printf("level 5: parallel %.1fx the single thread on %d cores (goal %.1fx)\n", single5.ms / parallel5.ms,
                cores, 0.7 * cores);
    std::printf("level 5: %d single-threaded suites at once run %.1fx one alone (the ceiling here now)\n", cores,
                parallelCeiling(suite, kLevels[4], cores));
    std::printf("lists and node counts identical across baseline, single and parallel: %s\n",
                identical ? "yes" : "NO");
    // Only differing lists or node counts fail the run here, never a slow time.
    return identical ? 0 : 1;
}

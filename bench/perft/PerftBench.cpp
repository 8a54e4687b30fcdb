// Strict perft speed of the fast path, with the public API's counts beside it
// (one ply less, it is about ten times slower) to show both agree.
#include <chrono>
#include <cstdio>
#include <string>

#include "chess/rules/FastBoard.h"
#include "chess/rules/Perft.h"
#include "chess/rules/cgBoard.h"

namespace {

struct Position {
    const char* name;
    const char* fen;
};

const Position kPositions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"middle game", "r1bq1rk1/pp1nbppp/2p1pn2/3p2B1/2PP4/2N1PN2/PPQ2PPP/R3KB1R w KQ - 0 8"},
};

// Plies for the fast path. The public API is searched to kDepth - 1, so raising this by one
// deepens both runs.
constexpr int kDepth = 5;

template <class F>
double millisecondsOf(F&& work) {
    // The work returns nothing through here: each caller's lambda stores its node count in a
    // captured variable.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(const char* what, int depth, uint64_t nodes, double ms) {
    // Nodes per millisecond divided by 1000 gives millions per second: 5,000,000 nodes in 100 ms
    // is 50,000 per ms, printed as 50.00.
    std::printf("  %-10s perft %d: %12llu nodes %9.1f ms %8.2f M nodes/s\n", what, depth,
                static_cast<unsigned long long>(nodes), ms, static_cast<double>(nodes) / ms / 1000.0);
}

}  // namespace

int main() {
    bool agree = true;
    for (const auto& position : kPositions) {
        chess::cgBoard board;
        std::string error;
        if (!board.loadFEN(position.fen, error)) {
            std::fprintf(stderr, "bench_perft: %s: %s\n", position.name, error.c_str());
            return 1;
        }
        std::printf("%s: %s\n", position.name, position.fen);

        // Both fast runs use this one object, so the shallow count is right only if the deep run
        // leaves the position as it found it.
        chess::FastBoard fast(board);
        uint64_t fastNodes = 0;
        const double fastMs = millisecondsOf([&] { fastNodes = chess::Perft::strict(fast, kDepth); });
        report("fast path", kDepth, fastNodes, fastMs);

        uint64_t fastShallow = 0, publicShallow = 0;
        // Run for its count alone, at the public API's depth, since counts at different depths
        // cannot be compared; the time is dropped.
        millisecondsOf([&] { fastShallow = chess::Perft::strict(fast, kDepth - 1); });
        const double publicMs = millisecondsOf([&] { publicShallow = chess::Perft::strict(board, kDepth - 1); });
        report("public API", kDepth - 1, publicShallow, publicMs);
        if (fastShallow != publicShallow) {
            std::printf("  MISMATCH: fast path %llu, public API %llu\n", static_cast<unsigned long long>(fastShallow),
                        static_cast<unsigned long long>(publicShallow));
            // A mismatch does not end the run: the remaining positions are still measured, and the
            // exit code becomes 1.
            agree = false;
        }
    }
    return agree ? 0 : 1;
}

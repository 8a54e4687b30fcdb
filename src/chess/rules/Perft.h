#pragma once
// Move-path enumeration for testing the rules: counts the positions reachable
// in exactly `depth` plies, each node's children being findStrictLegalMoves
// of the side to move.
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "chess/rules/FastBoard.h"
#include "chess/rules/cgBoard.h"

namespace chess {

class Perft {
public:
    static uint64_t strict(FastBoard& board, int depth);
    // The same count through the public record API, the reference the fast path is checked against.
    static uint64_t strict(cgBoard& board, int depth);
    // One entry per strict legal root move, in list order, with its count at depth - 1.
    // Once `stop` is set it returns soon with the entries finished before.
    static std::vector<std::pair<FastMove, uint64_t>> divide(FastBoard& board, int depth,
                                                             const std::atomic<bool>* stop = nullptr);

private:
    static uint64_t count(FastBoard& board, int depth, FastMove* buffers, const std::atomic<bool>* stop);
};

}  // namespace chess

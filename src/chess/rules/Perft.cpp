/*
 * Walks the legal move tree depth first, playing and reverting each move on the one board passed
 * in, so the board ends as it began. The fast versions share a single buffer cut into one slice
 * per ply, and count the last ply without playing it.
 */
#include "chess/rules/Perft.h"

namespace chess {

uint64_t Perft::strict(FastBoard& board, int depth) {
    if (depth <= 0) return 1;
    std::vector<FastMove> buffers(static_cast<size_t>(board.listCapacity()) * static_cast<size_t>(depth));
    return count(board, depth, buffers.data(), nullptr);
}

uint64_t Perft::strict(cgBoard& board, int depth) {
    if (depth <= 0) return 1;
    const cgMoveList list = board.findStrictLegalMoves(board.whiteTurnToMove());
    if (depth == 1) return list.size();
    uint64_t nodes = 0;
    for (const auto& m : list) {
        board.move(m);
        nodes += strict(board, depth - 1);
        board.revert();
    }
    return nodes;
}

std::vector<std::pair<FastMove, uint64_t>> Perft::divide(FastBoard& board, int depth,
                                                         const std::atomic<bool>* stop) {
    std::vector<std::pair<FastMove, uint64_t>> result;
    if (depth <= 0) return result;
    std::vector<FastMove> buffers(static_cast<size_t>(board.listCapacity()) * static_cast<size_t>(depth));
    FastMove* list = buffers.data();
    const int n = board.findStrictLegalMoves(board.whiteTurnToMove(), list);
    for (int i = 0; i < n; ++i) {
        // Played from a copy, so the result lists the move as it was generated.
        FastMove m = list[i];
        board.move(m);
        // count() has no case for depth 0, so a root move that is itself the leaf is counted here.
        const uint64_t nodes = depth == 1 ? 1 : count(board, depth - 1, list + board.listCapacity(), stop);
        board.revert();
        if (stop && stop->load(std::memory_order_relaxed)) break;  // that count is unfinished
        result.emplace_back(list[i], nodes);
    }
    return result;
}

// Needs depth of at least 1. After a stop the partial sums are meaningless, but each caller still
// reverts its own move on the way out.
uint64_t Perft::count(FastBoard& board, int depth, FastMove* buffers, const std::atomic<bool>* stop) {
    if (depth == 1) return static_cast<uint64_t>(board.countStrictLegalMoves(board.whiteTurnToMove()));
    if (stop && stop->load(std::memory_order_relaxed)) return 0;
    const int n = board.findStrictLegalMoves(board.whiteTurnToMove(), buffers);
    uint64_t nodes = 0;
    for (int i = 0; i < n; ++i) {
        board.move(buffers[i]);
        nodes += count(board, depth - 1, buffers + board.listCapacity(), stop);
        board.revert();
    }
    return nodes;
}

}  // namespace chess

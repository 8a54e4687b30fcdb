#include "chess/rules/Perft.h"

namespace chess {

uint64_t Perft::strict(FastBoard& board, int depth) {
    if (depth <= 0) return 1;
    std::vector<FastMove> buffers(static_cast<size_t>(board.listCapacity()) * static_cast<size_t>(depth));
    return count(board, depth, buffers.data());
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

std::vector<std::pair<FastMove, uint64_t>> Perft::divide(FastBoard& board, int depth) {
    std::vector<std::pair<FastMove, uint64_t>> result;
    if (depth <= 0) return result;
    std::vector<FastMove> buffers(static_cast<size_t>(board.listCapacity()) * static_cast<size_t>(depth));
    FastMove* list = buffers.data();
    const int n = board.findStrictLegalMoves(board.whiteTurnToMove(), list);
    for (int i = 0; i < n; ++i) {
        FastMove m = list[i];
        board.move(m);
        const uint64_t nodes = depth == 1 ? 1 : count(board, depth - 1, list + board.listCapacity());
        board.revert();
        result.emplace_back(list[i], nodes);
    }
    return result;
}

uint64_t Perft::count(FastBoard& board, int depth, FastMove* buffers) {
    if (depth == 1) return static_cast<uint64_t>(board.countStrictLegalMoves(board.whiteTurnToMove()));
    const int n = board.findStrictLegalMoves(board.whiteTurnToMove(), buffers);
    uint64_t nodes = 0;
    for (int i = 0; i < n; ++i) {
        board.move(buffers[i]);
        nodes += count(board, depth - 1, buffers + board.listCapacity());
        board.revert();
    }
    return nodes;
}

}  // namespace chess

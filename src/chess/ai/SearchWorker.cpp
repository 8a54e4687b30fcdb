#include "chess/ai/SearchWorker.h"

#include <algorithm>
#include <climits>

namespace chess {

SearchWorker::SearchWorker(const cgBoard& board)
    : _board(board),
      _startMoveCount(_board.moveCount()),
      _startRevertCount(_board.revertCount()),
      _capacity(static_cast<size_t>(_board.listCapacity())) {}

int SearchWorker::alfaBeta(FastMove& node, int depth, int alpha, int beta, bool maximizing) {
    const size_t needed = static_cast<size_t>(std::max(depth, 0)) * _capacity;
    if (_buffers.size() < needed) _buffers.resize(needed);
    return search(node, depth, alpha, beta, maximizing);
}

// The cut-off is strict: siblings are still searched while alpha equals beta,
// which the examined-position count shows.
int SearchWorker::search(FastMove& node, int depth, int alpha, int beta, bool maximizing) {
    _board.move(node);
    int value;
    if (depth == 0) {
        value = _board.Evaluate();
    } else {
        FastMove* list = plyBuffer(depth);
        const int count = _board.findLegalMoves(maximizing, list);
        if (maximizing) {
            value = INT_MIN;
            for (int i = 0; i < count && !cancelled(); ++i) {
                value = std::max(value, search(list[i], depth - 1, alpha, beta, false));
                alpha = std::max(alpha, value);
                if (alpha > beta) break;
            }
        } else {
            value = INT_MAX;
            for (int i = 0; i < count && !cancelled(); ++i) {
                value = std::min(value, search(list[i], depth - 1, alpha, beta, true));
                beta = std::min(beta, value);
                if (beta < alpha) break;
            }
        }
    }
    _board.revert();
    return value;
}

}  // namespace chess

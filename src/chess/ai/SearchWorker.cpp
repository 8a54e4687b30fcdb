#include "chess/ai/SearchWorker.h"

#include <algorithm>
#include <climits>

namespace chess {

SearchWorker::SearchWorker(const cgBoard& board)
    : _board(board),
      _delta(board, _board.squares(), _board.squareCount()),
      _startMoveCount(_board.moveCount()),
      _startRevertCount(_board.revertCount()),
      _capacity(static_cast<size_t>(_board.listCapacity())) {}

int SearchWorker::alfaBeta(FastMove& node, int depth, int alpha, int beta, bool maximizing) {
    const size_t needed = static_cast<size_t>(std::max(depth, 0)) * _capacity;
    if (_buffers.size() < needed) _buffers.resize(needed);
    return search(node, depth, alpha, beta, maximizing, 0, false);
}

void SearchWorker::play(FastMove& move) {
    _board.move(move);
    _delta.played(move);
    _played.push_back(move);
}

void SearchWorker::takeBack() {
    _board.revert();
    _delta.takenBack(_played.back());
    _played.pop_back();
}

// The cut-off is strict: siblings are still searched while alpha equals beta,
// which the examined-position count shows.
int SearchWorker::search(FastMove& node, int depth, int alpha, int beta, bool maximizing, int score, bool scored) {
    _board.move(node);
    _delta.played(node);
    if (!scored) score = _board.Evaluate();
    int value = score;
    if (depth > 0) {
        FastMove* list = plyBuffer(depth);
        const int count = _board.findLegalMoves(maximizing, list);
        if (maximizing) {
            value = INT_MIN;
            for (int i = 0; i < count && !cancelled(); ++i) {
                value = std::max(value, child(list[i], depth - 1, alpha, beta, false, score));
                alpha = std::max(alpha, value);
                if (alpha > beta) break;
            }
        } else {
            value = INT_MAX;
            for (int i = 0; i < count && !cancelled(); ++i) {
                value = std::min(value, child(list[i], depth - 1, alpha, beta, true, score));
                beta = std::min(beta, value);
                if (beta < alpha) break;
            }
        }
    }
    _board.revert();
    _delta.takenBack(node);
    return value;
}

// A leaf whose score follows from its parent's is not played at all.
int SearchWorker::child(FastMove& move, int depth, int alpha, int beta, bool maximizing, int parentScore) {
    if (!_delta.canScore(move)) return search(move, depth, alpha, beta, maximizing, 0, false);
    const int score = _delta.scoreAfter(move, parentScore);
    if (depth > 0) return search(move, depth, alpha, beta, maximizing, score, true);
    ++_scoredLeaves;
    return score;
}

}  // namespace chess

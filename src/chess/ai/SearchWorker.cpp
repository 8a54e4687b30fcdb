#include "chess/ai/SearchWorker.h"

#include <algorithm>
#include <climits>

#include "chess/ai/WeightOrder.h"

namespace chess {

SearchWorker::SearchWorker(const cgBoard& board)
    : _board(board),
      _delta(board, _board.squares(), _board.squareCount()),
      _startMoveCount(_board.moveCount()),
      _startRevertCount(_board.revertCount()),
      _capacity(static_cast<size_t>(_board.listCapacity())),
      _scratch(_capacity) {}

int SearchWorker::alfaBeta(FastMove& node, int depth, int alpha, int beta, bool maximizing) {
    const size_t needed = static_cast<size_t>(std::max(depth, 0)) * _capacity;
    if (_buffers.size() < needed) _buffers.resize(needed);
    return search(node, depth, alpha, beta, maximizing, 0, Known::Nothing);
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
int SearchWorker::search(FastMove& node, int depth, int alpha, int beta, bool maximizing, int score, Known known) {
    _board.move(node);
    _delta.played(node);
    if (known == Known::Nothing) score = _board.Evaluate();
    if (known == Known::AllButCastling) score += _board.castlingScore();
    int value = score;
    if (depth > 0) {
        FastMove* list = plyBuffer(depth);
        WeightOrder order(list, _board.findLegalMovesUnsorted(maximizing, list), _scratch.data());
        if (maximizing) {
            value = INT_MIN;
            for (FastMove* m = order.next(); m && !cancelled(); m = order.next()) {
                value = std::max(value, child(*m, depth - 1, alpha, beta, false, score));
                alpha = std::max(alpha, value);
                if (alpha > beta) break;
            }
        } else {
            value = INT_MAX;
            for (FastMove* m = order.next(); m && !cancelled(); m = order.next()) {
                value = std::min(value, child(*m, depth - 1, alpha, beta, true, score));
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
    const int score = _delta.scoreAfter(move, parentScore);
    if (_delta.touchesCastling(move)) {
        return search(move, depth, alpha, beta, maximizing, score - _board.castlingScore(), Known::AllButCastling);
    }
    if (depth > 0) return search(move, depth, alpha, beta, maximizing, score, Known::All);
    ++_scoredLeaves;
    return score;
}

}  // namespace chess

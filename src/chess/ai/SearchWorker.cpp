#include "chess/ai/SearchWorker.h"

#include <algorithm>
#include <climits>

#include "chess/ai/WeightOrder.h"
#include "chess/rules/cgValueModifiers.h"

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
// which the examined-position count shows. Captures lead the weight order, and
// most nodes are cut off among them: the other moves are listed only when the
// captures leave the node open.
int SearchWorker::search(FastMove& node, int depth, int alpha, int beta, bool maximizing, int score, Known known) {
    _board.move(node);
    _delta.played(node);
    if (known == Known::Nothing) score = _board.Evaluate();
    if (known == Known::AllButCastling) score += _board.castlingScore();
    int value = score;
    if (depth > 0) {
        value = maximizing ? INT_MIN : INT_MAX;
        // Whether the node is cut off after this child.
        // Leaves that follow from this node's score are scored here, without a call.
        auto visit = [&](FastMove& m) {
            int v;
            if (depth == 1 && !_delta.touchesCastling(m)) {
                v = _delta.scoreAfter(m, score);
                ++_scoredLeaves;
            } else {
                v = child(m, depth - 1, alpha, beta, !maximizing, score);
            }
            if (maximizing) {
                value = std::max(value, v);
                alpha = std::max(alpha, value);
                return alpha > beta;
            }
            value = std::min(value, v);
            beta = std::min(beta, value);
            return beta < alpha;
        };
        FastMove* list = plyBuffer(depth);
        bool cut = false;
        bool capturesFirst = false;
        if (depth == 1) {
            // The leaves below list nothing, so captures can come piece by piece.
            capturesFirst = _board.beginCaptures(maximizing);
            for (int n = 0; capturesFirst && !cut && !cancelled() && (n = _board.nextCaptures(list)) > 0;) {
                for (int i = 0; i < n && !cut; ++i) cut = visit(list[i]);
            }
        } else {
            const int captures = _board.findLegalCaptures(maximizing, list);
            capturesFirst = captures >= 0;
            for (int i = 0; i < captures && !cut && !cancelled(); ++i) cut = visit(list[i]);
        }
        if (!cut) {
            int count = _board.findLegalMovesUnsorted(maximizing, list);
            if (capturesFirst) {
                count = static_cast<int>(std::remove_if(list, list + count, [](const FastMove& m) {
                                             return m.positionalVal == cgValueModifiers::AlphaBeta_Weight_Capture;
                                         }) -
                                         list);
            }
            WeightOrder order(list, count, _scratch.data());
            for (FastMove* m = order.next(); m && !cancelled(); m = order.next()) {
                if (visit(*m)) break;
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

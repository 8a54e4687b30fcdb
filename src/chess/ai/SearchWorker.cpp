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
      _scratch(_capacity),
      _leafScores(_capacity) {}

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
    int value = score;
    if (depth == 1) {
        value = maximizing ? frontier<true>(alpha, beta, score) : frontier<false>(alpha, beta, score);
    } else if (depth > 0) {
        value = maximizing ? INT_MIN : INT_MAX;
        // Whether the node is cut off after this child.
        auto visit = [&](FastMove& m) {
            const int v = search(m, depth - 1, alpha, beta, !maximizing, scoreAfter(m, score), Known::All);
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
        const int captures = _board.findLegalCaptures(maximizing, list);
        for (int i = 0; i < captures && !cut && !cancelled(); ++i) cut = visit(list[i]);
        if (!cut) {
            const int count = otherMoves(maximizing, list, captures >= 0);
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

// A node one ply above the leaves. Its children are scored, not played, so
// their order only decides where the strict cut-off falls: captures come
// piece by piece in list order; the other moves are listed only when the
// captures leave the node open, and are then taken in weight order only as
// far as the first one that cuts, which is found without sorting them.
template <bool Maximizing>
int SearchWorker::frontier(int alpha, int beta, int score) {
    constexpr bool maximizing = Maximizing;
    int value = maximizing ? INT_MIN : INT_MAX;
    // Cut off once a child scores beyond the far bound; the near one only
    // moves toward it and never decides a cut.
    const int bound = maximizing ? beta : alpha;
    auto cuts = [&](int v) { return maximizing ? v > bound : v < bound; };
    auto better = [&](int v) { value = maximizing ? std::max(value, v) : std::min(value, v); };
    FastMove* list = plyBuffer(1);
    const bool capturesFirst = _board.beginCaptures(maximizing);
    for (int n = 0; capturesFirst && !cancelled() && (n = _board.nextCaptures(list)) > 0;) {
        for (int i = 0; i < n; ++i) {
            const int v = scoreAfter(list[i], score);
            ++_scoredLeaves;
            better(v);
            if (cuts(v)) return value;
        }
    }
    if (cancelled()) return value;
    const int count = _board.findLegalMovesUnsorted(maximizing, list);
    // The captures were scored above; they keep their places here, with the
    // capture weight, and are passed over.
    auto skipped = [&](const FastMove& m) {
        return capturesFirst && m.positionalVal == cgValueModifiers::AlphaBeta_Weight_Capture;
    };
    // A piece's moves come together: what its steps onto empty squares share,
    // the castling change included, is worked out once per piece.
    const int8_t* squares = _board.squares();
    uint8_t stepsFrom = _board.illegalCellIndex();
    EvaluationDelta::Steps steps{};
    int stepsCastling = 0;
    auto leafScore = [&](const FastMove& m) {
        if (m.kind != FastMove::Simple || m.from == _board.illegalCellIndex() || squares[m.to] != 0) {
            return scoreAfter(m, score);
        }
        if (m.from != stepsFrom) {
            stepsFrom = m.from;
            steps = _delta.stepsFrom(m.from, score);
            stepsCastling = _delta.touchesCastling(m) ? _board.castlingScoreAfter(m) - _board.castlingScore() : 0;
        }
        return steps.base + steps.arrival[m.to] + stepsCastling;
    };
    int all = value;
    int reachable = 0;
    int first = -1;  // the move the weight order reaches first among those that cut
    for (int i = 0; i < count; ++i) {
        if (skipped(list[i])) continue;
        ++reachable;
        const int v = leafScore(list[i]);
        all = maximizing ? std::max(all, v) : std::min(all, v);
        if (cuts(v) && (first < 0 || list[i].positionalVal > list[first].positionalVal)) first = i;
        _leafScores[static_cast<size_t>(i)] = v;
    }
    if (first < 0) {
        _scoredLeaves += reachable;
        return all;
    }
    for (int i = 0; i < count; ++i) {
        if (skipped(list[i])) continue;
        const bool reached = list[i].positionalVal > list[first].positionalVal ||
                             (list[i].positionalVal == list[first].positionalVal && i <= first);
        if (!reached) continue;
        better(_leafScores[static_cast<size_t>(i)]);
        ++_scoredLeaves;
    }
    return value;
}

// Evaluate after `move`, worked out before it is played.
int SearchWorker::scoreAfter(const FastMove& move, int score) {
    int v = _delta.scoreAfter(move, score);
    if (_delta.touchesCastling(move)) v += _board.castlingScoreAfter(move) - _board.castlingScore();
    return v;
}

// The node's moves after its captures: the whole list in generation order,
// without the captures when they were listed first.
int SearchWorker::otherMoves(bool maximizing, FastMove* list, bool capturesFirst) {
    const int count = _board.findLegalMovesUnsorted(maximizing, list);
    if (!capturesFirst) return count;
    return static_cast<int>(std::remove_if(list, list + count, [](const FastMove& m) {
                                return m.positionalVal == cgValueModifiers::AlphaBeta_Weight_Capture;
                            }) -
                            list);
}

}  // namespace chess

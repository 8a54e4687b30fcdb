#pragma once
// Alpha-beta below one root move, on its own FastBoard: make and unmake on one
// board, each ply's moves in a buffer of its own, nothing allocated per node.
// Scores pass down the tree by EvaluationDelta, so leaves are scored without
// being played; they still count as played and taken back.
// One worker per thread; workers built from the same board are independent.
#include <atomic>
#include <cstdint>
#include <vector>

#include "chess/ai/EvaluationDelta.h"
#include "chess/rules/FastBoard.h"
#include "chess/rules/FastMove.h"

namespace chess {

class cgBoard;

class SearchWorker {
public:
    explicit SearchWorker(const cgBoard& board);

    // Plays `node`, scores it `depth` plies deep (White maximises) and takes it
    // back; writes capturedType and queened into `node` as the board does.
    int alfaBeta(FastMove& node, int depth, int alpha, int beta, bool maximizing);

    // For searching below a root move: play it, list the replies, take it back.
    void play(FastMove& move);
    void takeBack();
    int listMoves(bool asWhite, FastMove* out) { return _board.findLegalMoves(asWhite, out); }
    int listCapacity() const { return static_cast<int>(_capacity); }

    // While either flag is set, alfaBeta unwinds at once with a meaningless
    // value: the cancel flag ends one task, the stop flag the whole search.
    void setCancelFlag(const std::atomic<bool>* flag) { _cancel = flag; }
    void setStopFlag(const std::atomic<bool>* flag) { _stop = flag; }

    // Moves made and taken back on this worker's board so far.
    int64_t movesMade() const { return _board.moveCount() - _startMoveCount + _scoredLeaves; }
    int64_t movesReverted() const { return _board.revertCount() - _startRevertCount + _scoredLeaves; }

private:
    // Whether the caller worked out the score after `node` before playing it.
    enum class Known { Nothing, All };
    int search(FastMove& node, int depth, int alpha, int beta, bool maximizing, int score, Known known);
    // `Maximizing` as a template argument keeps the side's tests out of the leaf loops.
    template <bool Maximizing>
    int frontier(int alpha, int beta, int score);
    int scoreAfter(const FastMove& move, int score);
    int otherMoves(bool maximizing, FastMove* list, bool capturesFirst);
    bool cancelled() const {
        return (_cancel && _cancel->load(std::memory_order_relaxed)) || (_stop && _stop->load(std::memory_order_relaxed));
    }
    FastMove* plyBuffer(int depth) { return _buffers.data() + static_cast<size_t>(depth - 1) * _capacity; }

    FastBoard _board;
    EvaluationDelta _delta;
    int64_t _startMoveCount;
    int64_t _startRevertCount;
    int64_t _scoredLeaves = 0;
    size_t _capacity;
    std::vector<FastMove> _buffers;  // one run of _capacity moves per remaining depth
    std::vector<FastMove> _scratch;  // WeightOrder's
    std::vector<int> _leafScores;    // frontier's, by list index
    std::vector<FastMove> _played;   // moves play() made, for takeBack()
    const std::atomic<bool>* _cancel = nullptr;
    const std::atomic<bool>* _stop = nullptr;
};

}  // namespace chess

/*
 * Rates the legal root moves of one side by alpha-beta search, sorts them and passes the list to a
 * completion callback. Both entry points store their request through prepare and run the same
 * coroutine, _startAnalysis: makeMove drains it on the spot, while makeMoveMono hands it out to be
 * advanced step by step. The coroutine searches through one SearchWorker or gives the root moves
 * to a ParallelRootSearch pool, then ends in _analysisComplete. _searchLock guards the request's
 * fields, and _request tells a resumed routine whether it is still the current one.
 */
#include "chess/ai/cgEngine.h"

#include <algorithm>
#include <climits>
#include <thread>
#include <vector>

#include "chess/ai/ParallelRootSearch.h"
#include "chess/ai/SearchWorker.h"
#include "chess/rules/ChessLog.h"
#include "chess/rules/FastBoard.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

namespace {

constexpr size_t kEndGameRootMoves = 9;

// hardware_concurrency may return 0 when the count is unknown, so the result is raised to at least
// 1.
int hardwareThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

}  // namespace

cgEngine::cgEngine(uint8_t searchDepthWeak, uint8_t searchDepthStrong)
    : searchDepthWeak(searchDepthWeak), searchDepthStrong(searchDepthStrong), searchThreads(hardwareThreads()) {}

// Defined here because the header only forward-declares the worker and pool types, and unique_ptr
// needs them complete to delete them.
cgEngine::~cgEngine() = default;

void cgEngine::makeMove(cgBoard board, bool moveAsWhiteP, CompleteCallback completeCallback,
                        ProgressCallback progressCallback, bool isEngineVsEngine) {
    // Read before waiting for the lock, so the depths are those at the time of the request even if
    // an earlier search delays it.
    const Depths depths{searchDepthWeak, searchDepthStrong, searchDepthEndGame};
    std::lock_guard lock(_searchLock);
    prepare(std::move(board), moveAsWhiteP, std::move(completeCallback), searchThreads, depths);
    // The routine locks _searchLock again on this thread, hence a recursive mutex; its unlocks
    // around yields leave this outer hold in place, so no other thread's request gets in between.
    AnalysisRoutine routine = _startAnalysis(std::move(progressCallback), isEngineVsEngine);
    while (routine.next()) {
    }
}

void cgEngine::makeMoveMono(const RoutineStarter& startCoroutine, cgBoard board, bool moveAsWhiteP,
                            CompleteCallback completeCallback, ProgressCallback progressCallback) {
    const Depths depths{searchDepthWeak, searchDepthStrong, searchDepthEndGame};
    std::unique_lock lock(_searchLock);
    // One thread selects the serial path, which yields after each root move; the parallel path
    // would do them all in one step.
    prepare(std::move(board), moveAsWhiteP, std::move(completeCallback), 1, depths);
    AnalysisRoutine routine = _startAnalysis(std::move(progressCallback), false);
    lock.unlock();
    startCoroutine(std::move(routine));
}

// The piece-square tables are process-wide; a board of another size gets
// all-zero tables of its size, so Evaluate never reads past their end.
void cgEngine::checkValueTables(size_t squareCount) {
    for (auto* table : cgValueModifiers::positionTables()) {
        if (table->size() != squareCount) table->assign(squareCount, 0);
    }
}

void cgEngine::prepare(cgBoard board, bool moveAsWhiteP, CompleteCallback completeCallback, int threads,
                       Depths depths) {
    checkValueTables(board.squares.size());
    ChessLog::log("engine making move");
    finished = false;
    ++_request;
    // A worker searches its own copy of the position it was built from, so one left by an
    // abandoned routine must not serve the new board.
    _worker.reset();
    _board.emplace(std::move(board));
    moveAsWhite = moveAsWhiteP;
    _callback = std::move(completeCallback);
    _threads = threads;
    _depths = depths;
}

// The callback is taken by value so that the coroutine frame owns it across suspensions.
AnalysisRoutine cgEngine::_startAnalysis(ProgressCallback progressCallback, bool) {
    const uint64_t request = _request;
    co_yield true;

    std::unique_lock lock(_searchLock);
    if (request != _request) co_return;
    finished = false;
    moves = _board->findStrictLegalMoves(moveAsWhite);
    boardStatesExamined = _board->moveCount;
    // With no choice to make, nothing is searched: a single move is handed over without a search
    // value, and an empty list skips the callback.
    if (moves.size() < 2) {
        lock.unlock();
        co_yield true;
        lock.lock();
        if (request != _request) co_return;
    } else {
        const int total = static_cast<int>(moves.size());
        movesLeftToAnalyze = total;
        totalMovesToAnalyze = total;
        if (_threads > 1 && worthSpreading()) {
            searchRootsInParallel(progressCallback);
        } else {
            startWorker();
            size_t rated = 0;
            for (const cgMovePtr& move : moves) {
                // The full window gives every root move an exact value, not a bound, so the values
                // can be sorted against each other.
                const int val = _alfaBeta(*move, depthFor(*move), INT_MIN, INT_MAX, !moveAsWhite);
                if (stopRequested) break;  // that search did not finish
                move->val = val;
                ++rated;
                --movesLeftToAnalyze;
                lock.unlock();
                co_yield true;
                lock.lock();
                // Must come before the loop touches its iterator again: a newer request may have
                // replaced moves while the lock was free.
                if (request != _request) co_return;
                reportProgress(progressCallback);
            }
            _worker.reset();
            // Moves are rated in list order, so the finished ones are exactly the first `rated`
            // entries.
            moves.resize(rated);
        }
        // _analysisComplete sorts again. For White each sort reverses ties: equal A, B become B, A
        // here and A, B there, so dropping one sort would flip them.
        _sortMovesOnBoardValue(moves, moveAsWhite);
        lock.unlock();
        co_yield true;
        lock.lock();
        if (request != _request) co_return;
    }
    _analysisComplete();
}

void cgEngine::_analysisComplete() {
    _sortMovesOnBoardValue(moves, moveAsWhite);
    if (!moves.empty() && _callback) _callback(moves);
    currentBoardValue = _board->Evaluate();
    // Set last, after the callback has returned and currentBoardValue is stored; it is set even
    // when a stop left no rated moves.
    finished = true;
}

// Runs on the engine's single-threaded worker; its moves count on the search board.
int cgEngine::_alfaBeta(cgSimpleMove& node, int depth, int alpha, int beta, bool maximizing) {
    if (!_worker) startWorker();
    // The worker's counters run on across root moves, so only the difference made by this call is
    // added to the board's.
    const int64_t made = _worker->movesMade();
    const int64_t reverted = _worker->movesReverted();
    FastMove fast = FastBoard::fromRecord(node);
    const int value = _worker->alfaBeta(fast, depth, alpha, beta, maximizing);
    node.capturedType = fast.capturedType;
    node.queened = fast.queened;
    _board->moveCount += _worker->movesMade() - made;
    _board->revertCount += _worker->movesReverted() - reverted;
    boardStatesExamined = _board->moveCount;
    return value;
}

void cgEngine::startWorker() {
    _worker = std::make_unique<SearchWorker>(*_board);
    _worker->setStopFlag(&stopRequested);
}

void cgEngine::_sortMovesOnBoardValue(cgMoveList& list, bool white) {
    std::stable_sort(list.begin(), list.end(), [](const cgMovePtr& a, const cgMovePtr& b) { return a->val < b->val; });
    if (white) std::reverse(list.begin(), list.end());
}

// Relies on the full root list: 9 moves give the endgame depth, 10 the strong or weak one.
// Trimming moves before the last call could change the depths.
int cgEngine::depthFor(const cgSimpleMove& move) const {
    if (moves.size() <= kEndGameRootMoves) return _depths.endGame;
    return move.positionalVal > cgValueModifiers::AlphaBeta_Strong_Delineation ? _depths.strong : _depths.weak;
}

// A search one ply deep takes less time than waking the pool's threads.
bool cgEngine::worthSpreading() const {
    return std::any_of(moves.begin(), moves.end(), [this](const cgMovePtr& move) { return depthFor(*move) > 1; });
}

void cgEngine::searchRootsInParallel(const ProgressCallback& progressCallback) {
    std::vector<ParallelRootSearch::Job> jobs;
    jobs.reserve(moves.size());
    for (const cgMovePtr& move : moves) {
        ParallelRootSearch::Job job;
        job.move = FastBoard::fromRecord(*move);
        job.depth = depthFor(*move);
        job.maximizing = !moveAsWhite;
        jobs.push_back(job);
    }
    if (!_pool || _pool->threads() != _threads) _pool = std::make_unique<ParallelRootSearch>(_threads, &stopRequested);
    // The board is shared read-only by the threads until the last job is done.
    int64_t made = 0;
    int64_t reverted = 0;
    // Once a stop is seen, the jobs reported from then on may be unfinished.
    std::vector<bool> rated(jobs.size(), false);
    // The callback updates plain variables, so it relies on run reporting one job at a time, and
    // on each reference pointing into jobs, since the index comes from its address.
    _pool->run(*_board, jobs, [&](const ParallelRootSearch::Job& job) {
        rated[static_cast<size_t>(&job - jobs.data())] = !stopRequested;
        made += job.movesMade;
        reverted += job.movesReverted;
        boardStatesExamined = _board->moveCount + made;
        --movesLeftToAnalyze;
        reportProgress(progressCallback);
    });
    _board->moveCount += made;
    _board->revertCount += reverted;
    // Collected in root order, whatever order the jobs finished in, so ties sort as in the serial
    // search.
    cgMoveList kept;
    for (size_t i = 0; i < moves.size(); ++i) {
        if (!rated[i]) continue;
        moves[i]->val = jobs[i].val;
        moves[i]->capturedType = jobs[i].move.capturedType;
        moves[i]->queened = jobs[i].move.queened;
        kept.push_back(moves[i]);
    }
    moves = std::move(kept);
}

void cgEngine::reportProgress(const ProgressCallback& progressCallback) const {
    if (!progressCallback) return;
    const int total = totalMovesToAnalyze;
    // Called only with two or more root moves, so total is not zero; 20 moves with 15 left report
    // 0.25.
    progressCallback(static_cast<float>(total - movesLeftToAnalyze) / static_cast<float>(total));
}

}  // namespace chess

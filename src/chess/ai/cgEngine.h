#pragma once
// The computer opponent: rates every legal move of one side with a fixed-depth
// alpha-beta search, sorts them best first and hands the whole list to a
// callback. Choosing the move to play is the caller's business.
//
// Two ways to run a search: makeMove does it all in the calling thread (a
// worker), spreading root moves over searchThreads threads; makeMoveMono hands
// out a routine that a frame loop advances, one root move per resumption.
// Both give the same list, values and order included.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "chess/ai/AnalysisRoutine.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgSimpleMove.h"

namespace chess {

class ParallelRootSearch;
class SearchWorker;

class cgEngine {
public:
    using CompleteCallback = std::function<void(cgMoveList& moves)>;
    using ProgressCallback = std::function<void(float progress)>;
    using RoutineStarter = std::function<void(AnalysisRoutine routine)>;

    cgEngine(uint8_t searchDepthWeak, uint8_t searchDepthStrong);
    virtual ~cgEngine();

    // The board must be the engine's own (a duplicate); the search plays and
    // takes back moves on it. Returns once completeCallback has had the list.
    // A request made while another worker search runs waits for it to end.
    void makeMove(cgBoard board, bool moveAsWhiteP, CompleteCallback completeCallback,
                  ProgressCallback progressCallback, bool isEngineVsEngine);
    // The same search as a routine given to startCoroutine, which the caller
    // advances once per frame. Its first advance only reaches the first yield;
    // after that it takes n + 2 (one per root move, one to sort, one to hand
    // over) for n >= 2 root moves, and 2 for fewer. A new request ends a
    // routine still in progress at its next resumption, without a callback.
    void makeMoveMono(const RoutineStarter& startCoroutine, cgBoard board, bool moveAsWhiteP,
                      CompleteCallback completeCallback, ProgressCallback progressCallback);

    // --- Settings and state. The atomics may be read on any thread during a search.
    // A search reads the three depths once, when it is requested: changing them
    // affects the next search, never a running one.
    bool moveAsWhite = true;
    std::atomic<bool> finished{false};
    uint8_t searchDepthWeak;
    uint8_t searchDepthStrong;  // root moves whose positionalVal exceeds AlphaBeta_Strong_Delineation
    uint8_t searchDepthEndGame = 4;  // every root move when the side has at most 9
    int searchThreads;  // makeMove's threads, hardware concurrency by default; 1 searches serially
    std::atomic<int64_t> boardStatesExamined{0};  // the search board's move counter, after each root move
    std::atomic<int> currentBoardValue{0};    // Evaluate of the searched position
    cgMoveList moves;  // root moves with their values; read it only while no search runs
    std::atomic<int> movesLeftToAnalyze{0};
    std::atomic<int> totalMovesToAnalyze{0};
    // Set on any thread to end a running search soon: it hands over only the
    // root moves rated by then (no callback when there is none). The caller
    // clears it before the next search.
    std::atomic<bool> stopRequested{false};

protected:
    // Subclasses add their scene updates around these.
    virtual AnalysisRoutine _startAnalysis(ProgressCallback progressCallback, bool isEngineVsEngine);
    virtual void _analysisComplete();

    int _alfaBeta(cgSimpleMove& node, int depth, int alpha, int beta, bool maximizing);
    // Ascending by val, then reversed for White: best first for that side.
    // Stable, so after the two sorts of a search equal values are in root-list
    // order for either side.
    static void _sortMovesOnBoardValue(cgMoveList& moves, bool white);

    std::optional<cgBoard> _board;
    CompleteCallback _callback;

private:
    struct Depths {
        uint8_t weak;
        uint8_t strong;
        uint8_t endGame;
    };

    static void checkValueTables(size_t squareCount);
    void prepare(cgBoard board, bool moveAsWhiteP, CompleteCallback completeCallback, int threads, Depths depths);
    int depthFor(const cgSimpleMove& move) const;
    bool worthSpreading() const;
    void searchRootsInParallel(const ProgressCallback& progressCallback);
    void reportProgress(const ProgressCallback& progressCallback) const;
    void startWorker();

    // Held by a worker search from start to end and by each routine step, so
    // requests never change the fields under a running search.
    std::recursive_mutex _searchLock;
    uint64_t _request = 0;  // counts requests; a routine that sees a newer one ends
    int _threads = 1;       // of the current search
    Depths _depths{};       // of the current search
    std::unique_ptr<SearchWorker> _worker;
    std::unique_ptr<ParallelRootSearch> _pool;  // kept between searches
};

}  // namespace chess

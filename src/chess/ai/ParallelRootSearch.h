#pragma once
// Worker mode's root search on a pool of threads, each with a SearchWorker of
// its own. Root moves are searched with the full window, so they are
// independent. A deep root move is split at its replies. A reply whose elder
// siblings all have values gets the very window a search in list order gives
// it, and is searched once. A thread that would otherwise wait searches a
// reply ahead of that, with the bound its elders give so far: never narrower
// than the list-order window, so its value gives the same bound to the
// replies after it; once its list-order window is known and differs, it is
// searched again with that window for the count. So each root move gets the
// value and the examined-position count of a search in list order.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "chess/ai/SpinLock.h"
#include "chess/ai/WakeSignal.h"
#include "chess/rules/FastMove.h"

namespace chess {

class cgBoard;
class SearchWorker;

class ParallelRootSearch {
public:
    struct Job {
        FastMove move;  // gets capturedType and queened as the board writes them
        int depth = 0;
        bool maximizing = false;
        int val = 0;
        int64_t movesMade = 0;
        int64_t movesReverted = 0;
    };

    // While `stop` is set, searches unwind at once and the jobs' values mean
    // nothing; run still reports every job, soon.
    explicit ParallelRootSearch(int threads, const std::atomic<bool>* stop = nullptr);
    ~ParallelRootSearch();
    ParallelRootSearch(const ParallelRootSearch&) = delete;
    ParallelRootSearch& operator=(const ParallelRootSearch&) = delete;

    int threads() const { return static_cast<int>(_pool.size()); }

    // Searches every job. `onDone` runs on the calling thread once per finished
    // job, in the order they finish. The board is only read, and must not
    // change until run returns. One run at a time.
    void run(const cgBoard& board, std::vector<Job>& jobs, const std::function<void(const Job&)>& onDone);

private:
    enum class State { Waiting, Running, Done };
    struct Reply {
        State state = State::Waiting;
        bool exact = false;     // its search has (or had) the list-order window
        bool hasValue = false;  // a search of it has finished
        int alpha = INT32_MIN;  // the window of its search
        int beta = INT32_MAX;
        int runner = -1;
        int val = 0;
        int64_t movesMade = 0;
        int64_t movesReverted = 0;
    };
    struct Root {
        State state = State::Waiting;  // Waiting until listed (or searched whole)
        bool split = false;
        std::vector<FastMove> replies;
        std::vector<Reply> results;
        size_t verified = 0;  // replies before it have values and list-order windows
        int alpha = INT32_MIN;  // the list-order window of the reply at `verified`
        int beta = INT32_MAX;
        size_t settled = 0;  // replies done with their list-order window
        size_t firstWaiting = 0;  // no reply before it is waiting
    };
    struct Task {
        int root = -1;
        int reply = -1;  // -1: the root move itself (listing its replies, or whole)
        int alpha = INT32_MIN;
        int beta = INT32_MAX;
    };
    struct Outcome {
        FastMove move;
        int val = 0;
        int64_t movesMade = 0;
        int64_t movesReverted = 0;
        std::vector<FastMove> replies;
    };

    // Releases the lock and sleeps until `signal` is notified (at once if it
    // was, since the caller last looked under the lock).
    static void sleepUntil(const WakeSignal& signal, std::unique_lock<SpinLock>& guard);
    void work(int self);
    bool takeTask(int self, Task& task);
    void windowFromElders(const Task& task, int& alpha, int& beta) const;
    Outcome execute(const Task& task, SearchWorker& worker);
    void apply(int self, const Task& task, Outcome& outcome);
    void cancelStale(int root, int reply);
    void verify(int root);
    void finish(int root);

    SpinLock _lock;
    WakeSignal _workChanged;
    WakeSignal _rootFinished;
    bool _stopping = false;
    uint64_t _run = 0;
    const cgBoard* _board = nullptr;
    std::vector<Job>* _jobs = nullptr;
    std::vector<Root> _roots;
    size_t _firstOpenRoot = 0;  // roots before it are all finished
    std::vector<int> _finished;
    std::vector<std::unique_ptr<std::atomic<bool>>> _cancel;  // one per thread
    const std::atomic<bool>* _stop;
    std::vector<std::jthread> _pool;
};

}  // namespace chess

#include "chess/ai/ParallelRootSearch.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "chess/ai/SearchWorker.h"

namespace chess {

void ParallelRootSearch::run(const cgBoard& board, std::vector<Job>& jobs, int threads,
                             const std::function<void(const Job&)>& onDone) {
    std::atomic<size_t> nextJob{0};
    std::mutex lock;
    std::condition_variable changed;
    std::vector<size_t> finishedJobs;
    finishedJobs.reserve(jobs.size());

    auto work = [&] {
        SearchWorker worker(board);
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            Job& job = jobs[i];
            const int32_t made = worker.movesMade();
            const int32_t reverted = worker.movesReverted();
            job.val = worker.alfaBeta(job.move, job.depth, INT_MIN, INT_MAX, job.maximizing);
            job.movesMade = worker.movesMade() - made;
            job.movesReverted = worker.movesReverted() - reverted;
            {
                std::lock_guard guard(lock);
                finishedJobs.push_back(i);
            }
            changed.notify_one();
        }
    };

    const size_t count = std::min(jobs.size(), static_cast<size_t>(std::max(threads, 1)));
    std::vector<std::jthread> pool;
    pool.reserve(count);
    for (size_t t = 0; t < count; ++t) pool.emplace_back(work);

    size_t reported = 0;
    while (reported < jobs.size()) {
        size_t job;
        {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return finishedJobs.size() > reported; });
            job = finishedJobs[reported];
        }
        ++reported;
        onDone(jobs[job]);
    }
}

}  // namespace chess

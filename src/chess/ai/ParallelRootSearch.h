#pragma once
// Root moves searched on several threads, each thread on a SearchWorker of its
// own. Root moves are searched with the full window, so each one's value and
// the positions it examines do not depend on which thread takes it or when.
#include <cstdint>
#include <functional>
#include <vector>

#include "chess/rules/FastMove.h"

namespace chess {

class cgBoard;

class ParallelRootSearch {
public:
    struct Job {
        FastMove move;
        int depth = 0;
        bool maximizing = false;
        int val = 0;
        int32_t movesMade = 0;
        int32_t movesReverted = 0;
    };

    // Searches every job on up to `threads` threads, taking jobs in list order.
    // `onDone` runs on the calling thread once per finished job, in the order
    // they finish; the board is only read, and must not change meanwhile.
    static void run(const cgBoard& board, std::vector<Job>& jobs, int threads,
                    const std::function<void(const Job&)>& onDone);
};

}  // namespace chess

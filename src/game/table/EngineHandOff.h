#pragma once
// Carries engine results and progress from the search, which may run on a
// worker thread, to the main loop, which takes one of each per frame. Every
// request has a number; a result or progress value of an earlier request is
// dropped, so a superseded search never reaches the newer request's callback.
// Shared with the workers, so it outlives a board that goes away mid-search.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "chess/rules/cgSimpleMove.h"

namespace game {

class EngineHandOff {
public:
    using Callback = std::function<void(chess::cgMoveList& moves)>;
    using Request = std::uint64_t;

    struct Result {
        Callback callback;  // empty once the request's callback was used
        chess::cgMoveList moves;
    };

    // --- Main loop
    // Supersedes every earlier request; `callback` gets this one's result.
    Request beginRequest(Callback callback);
    // Supersedes every request without starting one (the position was replaced).
    void dropRequests();
    // Whether the current request is neither answered nor ended.
    bool pending() const;
    // The oldest result of the current request, with its callback; answers the request.
    std::optional<Result> takeResult();
    std::optional<float> takeProgress();

    // --- Any thread
    void addResult(Request request, chess::cgMoveList moves);
    void addProgress(Request request, float progress);
    // The search of the request is over, with or without a result.
    void requestEnded(Request request);

private:
    mutable std::mutex lock_;
    std::deque<std::pair<Request, chess::cgMoveList>> _engineCallbackParams;
    std::vector<Callback> _engineCallbackFunctions;
    std::deque<std::pair<Request, float>> _engineProgress;
    Request current_ = 0;
    bool currentEnded_ = true;
};

}  // namespace game

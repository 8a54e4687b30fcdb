/*
 * Passes search results and progress from worker threads to the side that polls for them, under
 * one lock. beginRequest() issues a number that the worker must send back with everything it adds.
 * Starting or dropping a request raises the number, so late output from an older search is
 * ignored.
 */
#include "game/table/EngineHandOff.h"

namespace game {

EngineHandOff::Request EngineHandOff::beginRequest(Callback callback) {
    std::lock_guard lock(lock_);
    ++current_;
    currentEnded_ = false;
    _engineCallbackFunctions.clear();
    _engineCallbackFunctions.push_back(std::move(callback));
    return current_;
}

// Raising the number also shuts out a worker that is still running, whose next additions no longer
// match.
void EngineHandOff::dropRequests() {
    std::lock_guard lock(lock_);
    ++current_;
    currentEnded_ = true;
    _engineCallbackFunctions.clear();
    _engineCallbackParams.clear();
    _engineProgress.clear();
}

// False does not mean the queue is empty: after requestEnded() a result may still be waiting for
// takeResult().
bool EngineHandOff::pending() const {
    std::lock_guard lock(lock_);
    return !currentEnded_;
}

std::optional<EngineHandOff::Result> EngineHandOff::takeResult() {
    std::lock_guard lock(lock_);
    // Results queued before a newer beginRequest() are still here: with request 5 current, one
    // from 4 is discarded.
    while (!_engineCallbackParams.empty() && _engineCallbackParams.front().first != current_) {
        _engineCallbackParams.pop_front();
    }
    if (_engineCallbackParams.empty()) return std::nullopt;
    // Handed over: from now on the request is answered, whatever the worker still does.
    currentEnded_ = true;
    Result result;
    result.moves = std::move(_engineCallbackParams.front().second);
    _engineCallbackParams.pop_front();
    if (!_engineCallbackFunctions.empty()) {
        // The callback is handed out rather than called here, so it can run without the lock held
        // and may begin a new request. A second result for the same request comes with an empty
        // callback.
        result.callback = std::move(_engineCallbackFunctions.front());
        _engineCallbackFunctions.erase(_engineCallbackFunctions.begin());
    }
    return result;
}

std::optional<float> EngineHandOff::takeProgress() {
    std::lock_guard lock(lock_);
    while (!_engineProgress.empty() && _engineProgress.front().first != current_) _engineProgress.pop_front();
    if (_engineProgress.empty()) return std::nullopt;
    const float progress = _engineProgress.front().second;
    _engineProgress.pop_front();
    return progress;
}

void EngineHandOff::addResult(Request request, chess::cgMoveList moves) {
    std::lock_guard lock(lock_);
    if (request != current_) return;
    _engineCallbackParams.emplace_back(request, std::move(moves));
}

void EngineHandOff::addProgress(Request request, float progress) {
    std::lock_guard lock(lock_);
    if (request != current_) return;
    _engineProgress.emplace_back(request, progress);
}

void EngineHandOff::requestEnded(Request request) {
    std::lock_guard lock(lock_);
    // A late end from an older search must not mark the current one as finished.
    if (request == current_) currentEnded_ = true;
}

}  // namespace game

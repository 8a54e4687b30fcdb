/*
 * Owns one coroutine frame and runs it one yield at a time; a moved-from routine holds no handle,
 * so it counts as done.
 */
#include "chess/ai/AnalysisRoutine.h"

namespace chess {

AnalysisRoutine& AnalysisRoutine::operator=(AnalysisRoutine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

AnalysisRoutine::~AnalysisRoutine() {
    if (_handle) _handle.destroy();
}

bool AnalysisRoutine::next() {
    if (done()) return false;
    _handle.resume();
    return !_handle.done();
}

}  // namespace chess

#pragma once
// The engine's resumable search (a C++20 coroutine). Whoever drives it calls
// next() until it returns false: a worker at once in a loop, a frame loop once
// per frame. It knows nothing of any runtime, so any loop can advance it.
#include <coroutine>
#include <exception>
#include <utility>

namespace chess {

class AnalysisRoutine {
public:
    struct promise_type {
        AnalysisRoutine get_return_object() { return AnalysisRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(bool) noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    AnalysisRoutine(AnalysisRoutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    AnalysisRoutine& operator=(AnalysisRoutine&& other) noexcept;
    AnalysisRoutine(const AnalysisRoutine&) = delete;
    AnalysisRoutine& operator=(const AnalysisRoutine&) = delete;
    ~AnalysisRoutine();

    // Runs to the next yield: true when it yielded, false once it has ended.
    bool next();
    bool done() const { return !_handle || _handle.done(); }

private:
    explicit AnalysisRoutine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace chess

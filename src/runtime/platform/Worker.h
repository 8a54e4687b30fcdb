#pragma once
// A job on a background thread, with a stop request, progress reports and a completion report
// (with the error text when the job threw). Reports reach the main loop: Worker::deliverReports
// runs once per frame and calls the callbacks there. Dropping the handle drops its callbacks and
// asks the job to stop; the thread still runs to its end and is joined by the runtime.
// A build without threads (the single-threaded web build) runs the job at once, inside start;
// its reports still reach the callbacks on the next deliverReports.
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace rt {

class Worker {
public:
    // What the job gets: the stop request to look at, and where to report progress (0..1).
    struct Context {
        std::stop_token stop;
        std::function<void(float)> progress;
    };
    using Job = std::function<void(Context&)>;
    using ProgressCallback = std::function<void(float)>;
    using CompletionCallback = std::function<void(const std::string& error)>;

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreads = false;
#else
    static constexpr bool kThreads = true;
#endif

    static std::shared_ptr<Worker> start(Job job, ProgressCallback onProgress = {}, CompletionCallback onCompleted = {});
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void requestStop();
    // True once the completion has been delivered on the main loop.
    bool done() const;
    const std::string& error() const;

    // Main loop, once per frame.
    static void deliverReports();
    // At shutdown: asks every job to stop and waits for all of them.
    static void joinAll();
    static int running();

    struct State;

private:
    explicit Worker(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace rt

#pragma once
// One long command (a search, a perft) at a time on a thread of its own, so
// that the command line stays read while it runs.
#include <atomic>
#include <functional>
#include <thread>

namespace tools {

class BackgroundJob {
public:
    // `finished` runs on the job's thread once it is done, to wake the reader.
    explicit BackgroundJob(std::function<void()> finished);
    ~BackgroundJob();  // stops a running job
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Runs `work`; `interrupt` asks it to end soon. Waits for an earlier job first.
    void start(std::function<void()> work, std::function<void()> interrupt);
    bool busy() const { return _thread.joinable() && !_done; }
    void wait();  // until the job has ended by itself
    void stop();  // interrupts the job and waits for it

private:
    std::function<void()> _finished;
    std::function<void()> _interrupt;
    std::atomic<bool> _done{true};
    std::thread _thread;
};

}  // namespace tools

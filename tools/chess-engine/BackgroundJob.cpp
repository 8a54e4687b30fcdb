/*
 * Runs each job on a new thread and joins it before starting the next, so the interrupt and the
 * done flag belong to one job at a time.
 */
#include "BackgroundJob.h"

namespace tools {

BackgroundJob::BackgroundJob(std::function<void()> finished) : _finished(std::move(finished)) {}

BackgroundJob::~BackgroundJob() { stop(); }

void BackgroundJob::start(std::function<void()> work, std::function<void()> interrupt) {
    wait();
    _interrupt = std::move(interrupt);
    _done = false;
    _thread = std::thread([this, work = std::move(work)] {
        work();
        // Set before the wake-up, so that a woken reader finds busy() false.
        _done = true;
        if (_finished) _finished();
    });
}

void BackgroundJob::wait() {
    if (_thread.joinable()) _thread.join();
}

void BackgroundJob::stop() {
    if (busy() && _interrupt) _interrupt();
    wait();
}

}  // namespace tools

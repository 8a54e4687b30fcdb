/*
 * Runs jobs on their own threads and brings their reports to the main loop. The job writes
 * progress, error and the finished flag into a shared state under its mutex, and deliverReports
 * takes them out and calls the callbacks without holding a lock. A registry holds every started
 * state until its completion is delivered or joinAll takes it, so a state outlives a dropped
 * handle.
 */
#include "runtime/platform/Worker.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

struct Worker::State {
    std::mutex mutex;
    std::vector<float> progress;  // guarded
    bool finished = false;        // guarded
    std::string error;            // written by the job before finished
    bool delivered = false;       // main loop
    ProgressCallback onProgress;  // main loop
    CompletionCallback onCompleted;
    std::jthread thread;
};

namespace {

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::shared_ptr<Worker::State>>& registry() {
    static std::vector<std::shared_ptr<Worker::State>> r;
    return r;
}

}  // namespace

std::shared_ptr<Worker> Worker::start(Job job, ProgressCallback onProgress, CompletionCallback onCompleted) {
    auto state = std::make_shared<State>();
    state->onProgress = std::move(onProgress);
    state->onCompleted = std::move(onCompleted);
    // A bare pointer, since a shared one could make the thread the last owner and have it join
    // itself. The registry keeps the state alive until the thread is joined.
    State* s = state.get();
    auto body = [s, job = std::move(job)](std::stop_token stop) {
        Context context{stop, [s](float p) {
                            std::lock_guard lock(s->mutex);
                            s->progress.push_back(p);
                        }};
        std::string error;
        try {
            job(context);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown exception";
        }
        std::lock_guard lock(s->mutex);
        s->error = std::move(error);
        // Set under the same lock as the error, so whoever sees finished also sees the error text.
        s->finished = true;
    };
    if constexpr (kThreads) {
        state->thread = std::jthread(std::move(body));
    } else {
        // This token has no stop source, so the job never sees a stop request.
        body(std::stop_token{});
    }
    {
        std::lock_guard lock(registryMutex());
        registry().push_back(state);
    }
    return std::shared_ptr<Worker>(new Worker(std::move(state)));
}

// The registry still holds the state; deliverReports later joins the thread and finds no callbacks
// to call.
Worker::~Worker() {
    state_->onProgress = {};
    state_->onCompleted = {};
    state_->thread.request_stop();
}

void Worker::requestStop() { state_->thread.request_stop(); }

bool Worker::done() const { return state_->delivered; }

const std::string& Worker::error() const { return state_->error; }

void Worker::deliverReports() {
    std::vector<std::shared_ptr<State>> states;
    {
        std::lock_guard lock(registryMutex());
        // Works on a copy, so callbacks can start workers, which takes the registry lock and
        // changes the list.
        states = registry();
    }
    for (auto& s : states) {
        std::vector<float> progress;
        bool finished;
        {
            std::lock_guard lock(s->mutex);
            progress.swap(s->progress);
            // Read together with the progress, so the job's last progress values are delivered
            // before its completion.
            finished = s->finished;
        }
        for (float p : progress) {
            if (s->onProgress) s->onProgress(p);
        }
        if (!finished) continue;
        if (s->thread.joinable()) s->thread.join();
        s->delivered = true;
        // Moved to a local first: the callback may drop the handle, whose destructor clears
        // onCompleted.
        if (auto done = std::move(s->onCompleted)) done(s->error);
        std::lock_guard lock(registryMutex());
        std::erase(registry(), s);
    }
}

// Calls no callbacks; reports still waiting are dropped.
void Worker::joinAll() {
    std::vector<std::shared_ptr<State>> states;
    {
        std::lock_guard lock(registryMutex());
        states.swap(registry());
    }
    for (auto& s : states) {
        s->thread.request_stop();
        if (s->thread.joinable()) s->thread.join();
    }
}

// Also counts finished jobs whose completion is not yet delivered.
int Worker::running() {
    std::lock_guard lock(registryMutex());
    return static_cast<int>(registry().size());
}

}  // namespace rt

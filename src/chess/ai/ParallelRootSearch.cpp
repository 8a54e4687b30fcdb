#include "chess/ai/ParallelRootSearch.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "chess/ai/SearchWorker.h"

namespace chess {

namespace {

// Root moves at least this deep are split at their replies; below it a root
// move is too small to be worth the bookkeeping.
constexpr int kSplitDepth = 3;

}  // namespace

ParallelRootSearch::ParallelRootSearch(int threads, const std::atomic<bool>* stop) : _stop(stop) {
    const int count = std::max(threads, 1);
    for (int t = 0; t < count; ++t) _cancel.push_back(std::make_unique<std::atomic<bool>>(false));
    _pool.reserve(static_cast<size_t>(count));
    for (int t = 0; t < count; ++t) _pool.emplace_back([this, t] { work(t); });
}

ParallelRootSearch::~ParallelRootSearch() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _workChanged.notifyAll();
}

void ParallelRootSearch::run(const cgBoard& board, std::vector<Job>& jobs,
                             const std::function<void(const Job&)>& onDone) {
    std::unique_lock guard(_lock);
    _board = &board;
    _jobs = &jobs;
    ++_run;
    _roots.assign(jobs.size(), Root{});
    for (size_t i = 0; i < jobs.size(); ++i) _roots[i].split = jobs[i].depth >= kSplitDepth;
    _firstOpenRoot = 0;
    _finished.clear();
    _workChanged.notifyAll();
    for (size_t reported = 0; reported < jobs.size(); ++reported) {
        while (_finished.size() <= reported) sleepUntil(_rootFinished, guard);
        const Job& job = jobs[static_cast<size_t>(_finished[reported])];
        guard.unlock();
        onDone(job);
        guard.lock();
    }
    _board = nullptr;
    _jobs = nullptr;
}

void ParallelRootSearch::sleepUntil(const WakeSignal& signal, std::unique_lock<SpinLock>& guard) {
    const uint32_t seen = signal.current();
    guard.unlock();
    signal.wait(seen);
    guard.lock();
}

void ParallelRootSearch::work(int self) {
    std::unique_ptr<SearchWorker> worker;
    uint64_t workerRun = 0;
    std::atomic<bool>& cancel = *_cancel[static_cast<size_t>(self)];
    std::unique_lock guard(_lock);
    while (true) {
        Task task;
        while (!_stopping && !takeTask(self, task)) sleepUntil(_workChanged, guard);
        if (_stopping) return;
        cancel = false;
        const bool fresh = !worker || workerRun != _run;
        const cgBoard& board = *_board;
        workerRun = _run;
        guard.unlock();
        // The board stays put until run() has every result, this task's included.
        if (fresh) {
            worker = std::make_unique<SearchWorker>(board);
            worker->setCancelFlag(&cancel);
            worker->setStopFlag(_stop);
        }
        Outcome outcome = execute(task, *worker);
        guard.lock();
        apply(self, task, outcome);
    }
}

// Work without waste comes first, earlier roots (the deeper ones) first: a
// root move not yet started, or a reply whose list-order window is known.
// Failing that, the first reply not yet started, ahead of its elders. A
// root's first waiting reply is the only candidate: waiting replies up to
// the verified one have list-order windows, the ones after it do not.
bool ParallelRootSearch::takeTask(int self, Task& task) {
    if (!_jobs) return false;
    while (_firstOpenRoot < _roots.size() && _roots[_firstOpenRoot].state == State::Done) ++_firstOpenRoot;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t r = _firstOpenRoot; r < _roots.size(); ++r) {
            Root& root = _roots[r];
            if (root.state == State::Waiting) {
                root.state = State::Running;
                task = Task{static_cast<int>(r), -1};
                return true;
            }
            if (root.state != State::Running || root.replies.empty()) continue;
            size_t& i = root.firstWaiting;
            while (i < root.results.size() && root.results[i].state != State::Waiting) ++i;
            if (i == root.results.size() || (pass == 0 && i > root.verified)) continue;
            Reply& reply = root.results[i];
            task = Task{static_cast<int>(r), static_cast<int>(i)};
            if (reply.exact) {
                task.alpha = reply.alpha;
                task.beta = reply.beta;
            } else if (i == root.verified) {
                task.alpha = root.alpha;
                task.beta = root.beta;
                reply.exact = true;
            } else {
                windowFromElders(task, task.alpha, task.beta);
            }
            reply.state = State::Running;
            reply.alpha = task.alpha;
            reply.beta = task.beta;
            reply.runner = self;
            return true;
        }
    }
    return false;
}

// The bound from the elder siblings with values so far: never narrower than
// the list-order window, and equal to it once every elder has a value.
void ParallelRootSearch::windowFromElders(const Task& task, int& alpha, int& beta) const {
    const bool maximizing = (*_jobs)[static_cast<size_t>(task.root)].maximizing;
    const Root& root = _roots[static_cast<size_t>(task.root)];
    alpha = INT_MIN;
    beta = INT_MAX;
    for (int j = 0; j < task.reply; ++j) {
        const Reply& r = root.results[static_cast<size_t>(j)];
        if (!r.hasValue) continue;
        if (maximizing) {
            alpha = std::max(alpha, r.val);
        } else {
            beta = std::min(beta, r.val);
        }
    }
}

ParallelRootSearch::Outcome ParallelRootSearch::execute(const Task& task, SearchWorker& worker) {
    const Job& job = (*_jobs)[static_cast<size_t>(task.root)];
    Outcome out;
    out.move = job.move;
    const bool split = _roots[static_cast<size_t>(task.root)].split;
    if (task.reply < 0 && !split) {
        const int64_t made = worker.movesMade();
        const int64_t reverted = worker.movesReverted();
        out.val = worker.alfaBeta(out.move, job.depth, INT_MIN, INT_MAX, job.maximizing);
        out.movesMade = worker.movesMade() - made;
        out.movesReverted = worker.movesReverted() - reverted;
        return out;
    }
    worker.play(out.move);
    if (task.reply < 0) {
        out.replies.resize(static_cast<size_t>(worker.listCapacity()));
        out.replies.resize(static_cast<size_t>(worker.listMoves(job.maximizing, out.replies.data())));
    } else {
        FastMove reply = _roots[static_cast<size_t>(task.root)].replies[static_cast<size_t>(task.reply)];
        const int64_t made = worker.movesMade();
        const int64_t reverted = worker.movesReverted();
        out.val = worker.alfaBeta(reply, job.depth - 1, task.alpha, task.beta, !job.maximizing);
        out.movesMade = worker.movesMade() - made;
        out.movesReverted = worker.movesReverted() - reverted;
    }
    worker.takeBack();
    return out;
}

void ParallelRootSearch::apply(int self, const Task& task, Outcome& outcome) {
    Job& job = (*_jobs)[static_cast<size_t>(task.root)];
    Root& root = _roots[static_cast<size_t>(task.root)];
    if (task.reply < 0) {
        job.move = outcome.move;
        if (root.split) {
            root.replies = std::move(outcome.replies);
            root.results.assign(root.replies.size(), Reply{});
            _workChanged.notifyAll();
            return;
        }
        job.val = outcome.val;
        job.movesMade = outcome.movesMade;
        job.movesReverted = outcome.movesReverted;
        root.state = State::Done;
        _finished.push_back(task.root);
        _rootFinished.notifyOne();
        return;
    }
    Reply& reply = root.results[static_cast<size_t>(task.reply)];
    reply.runner = -1;
    if (_cancel[static_cast<size_t>(self)]->load()) {
        reply.state = State::Waiting;
        root.firstWaiting = std::min(root.firstWaiting, static_cast<size_t>(task.reply));
        _workChanged.notifyOne();
        return;
    }
    reply.state = State::Done;
    reply.hasValue = true;
    reply.val = outcome.val;
    reply.movesMade = outcome.movesMade;
    reply.movesReverted = outcome.movesReverted;
    if (reply.exact) ++root.settled;
    cancelStale(task.root, task.reply);
    verify(task.root);
    if (root.settled == root.results.size()) finish(task.root);
}

// A younger sibling running ahead with a bound this reply tightens will have
// to be searched again anyway; stop it now.
void ParallelRootSearch::cancelStale(int rootIndex, int replyIndex) {
    const bool maximizing = (*_jobs)[static_cast<size_t>(rootIndex)].maximizing;
    Root& root = _roots[static_cast<size_t>(rootIndex)];
    const int val = root.results[static_cast<size_t>(replyIndex)].val;
    for (size_t k = static_cast<size_t>(replyIndex) + 1; k < root.results.size(); ++k) {
        Reply& r = root.results[k];
        if (r.state != State::Running || r.exact) continue;
        if (maximizing ? val > r.alpha : val < r.beta) *_cancel[static_cast<size_t>(r.runner)] = true;
    }
}

// Walks on in list order while replies have values, carrying the bound a
// search in list order has at each. A reply searched ahead with a wider
// window has a value that carries the same bound, but not that search's
// count: it is searched again with its list-order window.
void ParallelRootSearch::verify(int rootIndex) {
    const bool maximizing = (*_jobs)[static_cast<size_t>(rootIndex)].maximizing;
    Root& root = _roots[static_cast<size_t>(rootIndex)];
    for (; root.verified < root.results.size(); ++root.verified) {
        Reply& r = root.results[root.verified];
        if (!r.hasValue) break;
        if (!r.exact) {
            r.exact = true;
            if (r.alpha == root.alpha && r.beta == root.beta) {
                ++root.settled;
            } else {
                r.state = State::Waiting;
                r.alpha = root.alpha;
                r.beta = root.beta;
                root.firstWaiting = std::min(root.firstWaiting, root.verified);
                _workChanged.notifyOne();
            }
        }
        if (maximizing) {
            root.alpha = std::max(root.alpha, r.val);
        } else {
            root.beta = std::min(root.beta, r.val);
        }
    }
}

void ParallelRootSearch::finish(int rootIndex) {
    Job& job = (*_jobs)[static_cast<size_t>(rootIndex)];
    Root& root = _roots[static_cast<size_t>(rootIndex)];
    job.val = job.maximizing ? INT_MIN : INT_MAX;
    job.movesMade = 1;  // the root move itself
    job.movesReverted = 1;
    for (const Reply& r : root.results) {
        job.val = job.maximizing ? std::max(job.val, r.val) : std::min(job.val, r.val);
        job.movesMade += r.movesMade;
        job.movesReverted += r.movesReverted;
    }
    root.state = State::Done;
    _finished.push_back(rootIndex);
    _rootFinished.notifyOne();
}

}  // namespace chess

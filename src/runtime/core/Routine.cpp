/*
 * Decides when a suspended coroutine may go on and who destroys its frame. Each awaiter writes
 * what it waits for into the coroutine's promise; the engine then calls ready, and resume if that
 * returns true. Awaiting another routine runs it at once and, if it suspends, hands its frame to
 * the parent's promise, so destroying a parent destroys the whole chain below it.
 */
#include "runtime/core/Routine.h"

#include <exception>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/Time.h"

namespace rt {

// Once this returns, the coroutine counts as done, so a parent waiting for it carries on as after
// a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine stopped by an unknown exception");
    }
}

Routine::promise_type::~promise_type() {
    if (wait.child) wait.child.destroy();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::ready(Handle h) {
    const Wait& w = h.promise().wait;
    switch (w.kind) {
        // A routine suspended in frame 10 is ready from frame 11, not again within frame 10.
        case Wait::Kind::Frame: return Time::frameCount() > w.frame;
        case Wait::Kind::GameTime: return Time::time() + Time::kClockSlack >= w.until;
        case Wait::Kind::RealTime: return Time::realtimeSinceStartup() + Time::kClockSlack >= w.until;
        case Wait::Kind::Condition: return w.condition();
        case Wait::Kind::Child:
            // Recurses down the chain, so the innermost wait is checked first and a parent can go
            // on in the same frame its child ends.
            if (!w.child.done() && ready(w.child)) resume(w.child);
            return w.child.done();
    }
    return true;
}

void Routine::resume(Handle h) {
    if (!h.done()) h.resume();
}

Routine::ChildAwaiter::~ChildAwaiter() {
    if (child) child.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle waiting) {
    if (!child) return false;
    resume(child);
    // Returning false continues the parent without suspending it; the awaiter still owns the
    // finished child and its destructor frees it.
    if (child.done()) return false;
    parent = waiting;
    parent.promise().wait = Wait{Wait::Kind::Child, 0, 0, {}, std::exchange(child, {})};
    return true;
}

void Routine::ChildAwaiter::await_resume() {
    // No parent was recorded if the wait never suspended, so the promise holds no child to free.
    if (!parent) return;
    Wait& wait = parent.promise().wait;
    if (wait.child) wait.child.destroy();
    wait.child = {};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait{Routine::Wait::Kind::Frame, Time::frameCount(), 0, {}, {}};
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait{Routine::Wait::Kind::GameTime, 0, Time::time() + seconds, {}, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait{Routine::Wait::Kind::RealTime, 0, Time::realtimeSinceStartup() + seconds, {}, {}};
}

bool WaitUntil::await_ready() {
    if (!(*condition_)()) return false;
    // Freed and nulled before the parent goes on, so the awaiter owns nothing afterwards.
    delete std::exchange(condition_, nullptr);
    return true;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = Routine::Wait{Routine::Wait::Kind::Condition, 0, 0, std::move(*condition_), {}};
    delete std::exchange(condition_, nullptr);
}

}  // namespace rt

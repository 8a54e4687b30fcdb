#pragma once
// A resumable routine (a C++20 coroutine) that the engine advances once per frame.
// Inside one: co_await NextFrame{}, WaitSeconds{s} (game clock), WaitRealSeconds{s},
// WaitUntil{condition}, or another Routine (runs it to its end first).
#include <coroutine>
#include <functional>
#include <utility>

namespace rt {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended routine waits for.
    struct Wait {
        enum class Kind { Frame, GameTime, RealTime, Condition, Child };
        Kind kind = Kind::Frame;
        long frame = 0;
        double until = 0;
        std::function<bool()> condition;
        Handle child;
    };

    struct promise_type {
        Wait wait;
        ~promise_type();  // ends a child routine still waited for
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }

    // Engine side: takes the coroutine out of this object.
    Handle release() { return std::exchange(handle_, {}); }
    // Whether the routine's wait is over; a waited-for child routine is advanced here.
    static bool ready(Handle h);
    // Runs the routine up to its next wait.
    static void resume(Handle h);

    // co_await on a Routine runs it as a child. While the parent waits, its promise owns the
    // child: see WaitUntil for why an awaiter owns nothing across a suspension.
    struct ChildAwaiter {
        Handle child;
        Handle parent;
        ~ChildAwaiter();
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle waiting);
        void await_resume();
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release(), {}}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds, else on the first frame it holds.
// GCC 12 destroys the temporaries of a co_await expression twice when the routine is ended
// while suspended there. So no awaiter here owns anything across a suspension (this one hands
// its condition to the routine), and a condition's lambda captures by reference or pointer:
// what it reads lives in the routine's own frame.
struct WaitUntil {
    template <class Condition>
    WaitUntil(Condition condition) : condition_(new std::function<bool()>(std::move(condition))) {}
    bool await_ready();
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    std::function<bool()>* condition_;
};

}  // namespace rt

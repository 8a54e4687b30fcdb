/*
 * Adds the missing names to namespace std so that code written for the standard ones compiles
 * unchanged. A stop source, its tokens and the callbacks registered on them share one StopState
 * through shared pointers, and its mutex guards the flag and the callback list. A jthread owns a
 * source, offers its token to the thread function, and on destruction requests a stop before
 * joining. The float conversions go through snprintf and strtof, with extra checks to match the
 * standard functions.
 */
#pragma once
// What the web build's standard library (libc++ 13 in Debian's Emscripten) lacks and the code
// uses: <coroutine> (it has the experimental one), std::jthread with stop tokens, and float
// to_chars/from_chars. Included first in every file of the web build, and only there.
#include <experimental/coroutine>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

// --- Stop tokens: a shared flag and the callbacks registered on it.

namespace web_compat {

// Once stopped is set it stays set, and the callback list stays empty, because later registrations
// run at once instead of being stored.
struct StopState {
    std::mutex mutex;
    bool stopped = false;
    unsigned nextId = 0;
    std::vector<std::pair<unsigned, std::function<void()>>> callbacks;

    // Returns true just for the call that made the change; later calls run nothing.
    bool requestStop() {
        std::vector<std::pair<unsigned, std::function<void()>>> run;
        {
            std::lock_guard lock(mutex);
            if (stopped) return false;
            stopped = true;
            // The callbacks are taken out under the lock but run after it is released, so one that
            // asks stop_requested does not deadlock on the mutex. They run on the requesting
            // thread, in order of registration.
            run.swap(callbacks);
        }
        for (auto& callback : run) callback.second();
        return true;
    }
};

}  // namespace web_compat

class stop_token {
public:
    // A default token has no state: it reports that no stop is possible, and callbacks registered
    // on it are dropped.
    stop_token() noexcept = default;
    bool stop_requested() const noexcept {
        if (!state_) return false;
        std::lock_guard lock(state_->mutex);
        return state_->stopped;
    }
    bool stop_possible() const noexcept { return state_ != nullptr; }

private:
    friend class stop_source;
    template <typename>
    friend class stop_callback;
    explicit stop_token(std::shared_ptr<web_compat::StopState> state) : state_(std::move(state)) {}
    std::shared_ptr<web_compat::StopState> state_;
};

class stop_source {
public:
    stop_source() : state_(std::make_shared<web_compat::StopState>()) {}
    stop_token get_token() const noexcept { return stop_token(state_); }
    // A source that was moved from has no state left, so the request returns false.
    bool request_stop() noexcept { return state_ && state_->requestStop(); }
    bool stop_requested() const noexcept { return get_token().stop_requested(); }

private:
    std::shared_ptr<web_compat::StopState> state_;
};

template <typename Callback>
class stop_callback {
public:
    template <typename C>
    stop_callback(const stop_token& token, C&& callback) : state_(token.state_) {
        if (!state_) return;
        std::unique_lock lock(state_->mutex);
        if (state_->stopped) {
            // The callback runs in the constructor, without the lock, so it may use the token. The
            // lock is released before state_ is reset, as the mutex lives inside that state. With
            // state_ empty, the destructor has nothing to remove.
            lock.unlock();
            callback();
            state_.reset();
            return;
        }
        // The number identifies the entry for removal, since std::function objects cannot be
        // compared with each other.
        id_ = state_->nextId++;
        state_->callbacks.emplace_back(id_, Callback(std::forward<C>(callback)));
    }
    // After a stop the list is already empty and the erase finds nothing.
    ~stop_callback() {
        if (!state_) return;
        std::lock_guard lock(state_->mutex);
        std::erase_if(state_->callbacks, [this](const auto& entry) { return entry.first == id_; });
    }
    // A copy would carry the same id, and the first of the two to go would unregister the callback
    // for both.
    stop_callback(const stop_callback&) = delete;
    stop_callback& operator=(const stop_callback&) = delete;

private:
    std::shared_ptr<web_compat::StopState> state_;
    unsigned id_ = 0;
};

// The constructor takes a type of its own, C, so Callback cannot be deduced from it; this guide
// supplies it.
template <typename Callback>
stop_callback(stop_token, Callback) -> stop_callback<Callback>;

// --- A thread that asks its function to stop and joins when it goes.

class jthread {
public:
    jthread() noexcept = default;
    // The condition keeps this template from being chosen for another jthread, which belongs to
    // the move constructor.
    template <typename F, typename... Args,
              typename = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, jthread>>>
    explicit jthread(F&& f, Args&&... args) {
        // A function that can take a token first gets one. Any other runs without it, so a stop
        // request does not reach it and the destructor waits for it to end by itself.
        if constexpr (std::is_invocable_v<std::decay_t<F>, stop_token, std::decay_t<Args>...>) {
            thread_ = std::thread(std::forward<F>(f), source_.get_token(), std::forward<Args>(args)...);
        } else {
            thread_ = std::thread(std::forward<F>(f), std::forward<Args>(args)...);
        }
    }
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        if (this == &other) return *this;
        // The thread held so far must be finished first, because assigning over a joinable
        // std::thread terminates the program.
        stopAndJoin();
        thread_ = std::move(other.thread_);
        source_ = std::move(other.source_);
        return *this;
    }
    ~jthread() { stopAndJoin(); }

    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }
    void detach() { thread_.detach(); }
    bool request_stop() noexcept { return source_.request_stop(); }
    stop_token get_stop_token() const noexcept { return source_.get_token(); }
    static unsigned hardware_concurrency() noexcept { return std::thread::hardware_concurrency(); }

private:
    // The request comes before the join, or a function that loops until told to stop would be
    // waited for without end. After a join, a detach or a move there is no thread and nothing
    // happens.
    void stopAndJoin() {
        if (!thread_.joinable()) return;
        request_stop();
        thread_.join();
    }
    stop_source source_;
    std::thread thread_;
};

// --- Floats as text: the shortest form that reads back to the same value.

inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    int length = 0;
    // Nine significant digits are enough to tell any two floats apart, and counting up from one
    // finds the shortest: 0.25 fails as "0.2" and succeeds with two digits. NaN equals nothing,
    // not even itself, so value != value ends the loop for it.
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value || value != value) break;
    }
    // The terminating null is not counted or copied, so a buffer of exactly the text's length is
    // enough. If the text does not fit, nothing is written.
    if (length <= 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    // strtof also takes leading blanks, a plus sign and hexadecimal, which from_chars does not.
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n') {
        return {first, errc::invalid_argument};
    }
    // Steps over the minus so that "-0x1" is refused like "0x10".
    const char* digits = *first == '-' ? first + 1 : first;
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        return {first, errc::invalid_argument};
    }
    // strtof needs a terminated string, which the given range need not be.
    std::string text(first, last);
    char* end = nullptr;
    // strtof sets errno on an error but does not clear it, so an old ERANGE would be taken for
    // this number's.
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // Underflow to a subnormal still reads; only a value that became infinite or zero is out of range.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0f)) return {stop, errc::result_out_of_range};
    // Assigned on success alone, so "1e60" leaves the caller's value as it was while the returned
    // pointer stands after its four characters.
    value = parsed;
    return {stop, errc()};
}

}  // namespace std

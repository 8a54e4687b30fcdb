// What the web build's compatibility header stands in for, checked under node: floats as
// text read back to the same bits (the preference file depends on it), from_chars refuses
// what the standard one refuses, stop tokens call back, and coroutines run.
//   node web_compat_test.js   (scripts/web-test) prints "N passed, N failed"; exits 1 on a failure
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "runtime/store/PreferenceFormat.h"

namespace {

// Counted by check; main prints both and bases the exit status on the failures.
int passed = 0, failed = 0;

// Comparing bits tells -0.0 from 0.0, which == treats as equal. The copy by memcpy avoids reading
// a float through a pointer of another type.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A failure is printed and counted but does not end the run, so one run shows all failed checks.
void check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

// to_chars writes no terminating null, so the string is built from the range it filled.
std::string text(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "<too long>";
}

// The whole text must be used up as well, so trailing characters the parser did not understand
// count as a failure.
bool readsBack(float value) {
    const std::string t = text(value);
    float back = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), back);
    return ec == std::errc() && end == t.data() + t.size() && bitsOf(back) == bitsOf(value);
}

void floatsReadBackToTheSameBits() {
    // The list holds the awkward cases: negative zero, both infinities, the limits of the type,
    // and subnormals such as 1e-40, for which strtof may report a range error although the value
    // is usable. 16777217 is 2^24 + 1, which a float cannot hold, so the value tested is its
    // rounded neighbour.
    for (float v : {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.25f, 1.0f / 3, 100000.0f, 123456.789f, 16777217.0f, FLT_MIN, FLT_MAX,
                    FLT_TRUE_MIN, FLT_EPSILON, 1e-40f, -3.4e38f, INFINITY, -INFINITY}) {
        check(readsBack(v), "reads back: " + text(v));
    }
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(15);
    int wrong = 0;
    for (int i = 0; i < 200'000; ++i) {
        // Random bit patterns, rather than random values, spread the test over all exponents and
        // both signs. NaN is left out because its text does not carry its exact bits.
        float v = floatOf(static_cast<std::uint32_t>(random()));
        if (!std::isnan(v) && !readsBack(v)) ++wrong;
    }
    // Recorded as one check, so the loop does not swamp the totals.
    check(wrong == 0, "200 000 random floats read back (" + std::to_string(wrong) + " did not)");
}

// Each number here has a short exact or nearest form, so surplus digits would show up as a
// different text.
void floatsAreWrittenShortest() {
    check(text(0.1f) == "0.1", "0.1 is written 0.1, not " + text(0.1f));
    check(text(0.25f) == "0.25", "0.25 is written 0.25, not " + text(0.25f));
    check(text(-2.0f) == "-2", "-2 is written -2, not " + text(-2.0f));
    char small[2];
    // "0.125" needs five characters and the buffer has two.
    check(std::to_chars(small, small + sizeof small, 0.125f).ec == std::errc::value_too_large,
          "a buffer too small is refused");
}

void fromCharsRefusesWhatTheStandardOneRefuses() {
    // The used field is the number of characters read; for an invalid argument the end must be the
    // start of the text.
    struct Case {
        std::string_view text;
        std::errc error;
        std::size_t used;
    };
    const Case cases[] = {
        {"", std::errc::invalid_argument, 0},      {"+1", std::errc::invalid_argument, 0},
        {" 1", std::errc::invalid_argument, 0},    {"0x10", std::errc::invalid_argument, 0},
        {"-0x1", std::errc::invalid_argument, 0},  {"abc", std::errc::invalid_argument, 0},
        {"1e60", std::errc::result_out_of_range, 4}, {"1.5x", std::errc(), 3},
        {"-2.5", std::errc(), 4},                  {"7", std::errc(), 1},
    };
    for (const Case& c : cases) {
        // None of the texts stands for 42, so finding it afterwards proves that a refused text
        // wrote nothing.
        float value = 42;
        auto [end, ec] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), value);
        const bool ok = ec == c.error && (ec == std::errc::invalid_argument ? end == c.text.data()
                                                                              : end == c.text.data() + c.used);
        check(ok, "from_chars of '" + std::string(c.text) + "'");
        if (ec != std::errc()) check(value == 42, "a refused text leaves the value: '" + std::string(c.text) + "'");
    }
}

// Encodes and decodes in memory, with the largest magnitude and the smallest subnormal among the
// values, so a digit lost on the way makes the maps differ.
void preferenceFloatsSurviveTheFile() {
    rt::PreferenceMap values{{"a", 0.1f}, {"b", 1.0f / 3}, {"c", -FLT_MAX}, {"d", FLT_TRUE_MIN}, {"e", 7}};
    rt::PreferenceDecodeResult back = rt::PreferenceFormat::decode(rt::PreferenceFormat::encode(values, "chess"), "chess");
    check(back.ok && back.values == values, "the preference file gives back its floats: " + back.error);
}

// The callbacks add 100, 1 and 10, so the total shows which of them ran.
void stopTokensCallBack() {
    std::stop_source source;
    int calls = 0;
    {
        std::stop_callback gone(source.get_token(), [&] { calls += 100; });
    }
    std::stop_callback callback(source.get_token(), [&] { ++calls; });
    check(!source.get_token().stop_requested(), "no stop before it is asked");
    // The operands of && run from left to right, so the first request must return true and the
    // second false.
    check(source.request_stop() && !source.request_stop(), "the first request stops, the second does nothing");
    check(calls == 1 && source.get_token().stop_requested(), "the living callback ran once, the gone one never");
    // The stop has already happened, so the constructor itself runs this one and the total goes
    // from 1 to 11.
    std::stop_callback late(source.get_token(), [&] { calls += 10; });
    check(calls == 11, "a callback registered after the stop runs at once");
    check(!std::stop_token().stop_possible(), "a default token cannot stop");
}

// Owns the coroutine's frame and destroys it. The body does not start until the first resume, and
// the suspension at the end keeps the frame alive so that done can still be asked.
struct Counter {
    struct promise_type {
        int value = 0;
        Counter get_return_object() { return Counter{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // Keeps the yielded number in the promise, where the caller reads it through the handle
        // while the coroutine is suspended.
        std::suspend_always yield_value(int v) noexcept {
            value = v;
            return {};
        }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
    ~Counter() { handle.destroy(); }
};

Counter countTo(int n) {
    for (int i = 1; i <= n; ++i) co_yield i;
}

void coroutinesRun() {
    Counter counter = countTo(3);
    int sum = 0;
    // Resumes before asking done, and reads after it. The fourth resume runs off the end of the
    // loop, so done is true and the 3 is not added twice: 1 + 2 + 3 = 6.
    for (counter.handle.resume(); !counter.handle.done(); counter.handle.resume()) sum += counter.handle.promise().value;
    check(sum == 6, "a coroutine yields 1, 2, 3");
}

}  // namespace

int main() {
    floatsReadBackToTheSameBits();
    floatsAreWrittenShortest();
    fromCharsRefusesWhatTheStandardOneRefuses();
    preferenceFloatsSurviveTheFile();
    stopTokensCallBack();
    coroutinesRun();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

#pragma once
// The command lines of an input stream, read on a thread of their own so that
// "stop", "quit" and the end of input are seen while a long command runs.
#include <condition_variable>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tools {

class CommandInput {
public:
    // `in` must outlive the reading thread: it stays blocked in a read until
    // the input ends, which may be at the end of the process.
    explicit CommandInput(std::istream& in);

    // The next line in order; none once the input has ended.
    std::optional<std::string> next();
    // Waits until `ready` holds (true) or until a line that ends a long
    // command ("stop", "quit") or the end of input is waiting (false).
    bool waitUntil(const std::function<bool()>& ready);
    // What `ready` looks at has changed.
    void wake();

    static bool endsALongCommand(const std::string& line);

private:
    struct Queue {
        std::mutex lock;
        std::condition_variable changed;
        std::deque<std::string> lines;
        bool ended = false;
        int interrupts = 0;  // waiting lines that end a long command
    };
    static void read(std::istream& in, const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> _queue;  // shared with the reading thread
};

}  // namespace tools

#pragma once
// The runtime's log: plain lines to standard error, with the engine's three outputs.
// Tests swap the sink to capture lines.
#include <functional>
#include <string_view>

namespace rt {

enum class LogLevel { Log, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);

    // Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);

private:
    static void write(LogLevel level, std::string_view line);
};

}  // namespace rt

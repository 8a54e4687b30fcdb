#pragma once
// The runtime's log: plain lines at four levels. Standard error shows warnings and errors
// unless the console level is lowered (--verbose); a log file, when opened, gets every
// line. Tests swap the sink to capture lines, which then get every line instead.
// Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>

namespace rt {

enum class LogLevel { Debug, Log, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view line);
    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);
    // "True" or "False": a flag as log lines write it.
    static const char* truth(bool value) { return value ? "True" : "False"; }

    // Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);

    // The lowest level standard error shows; Warning unless changed.
    static void setConsoleLevel(LogLevel level);

    // From now on every line also goes to the file at `path`. A file already there (the
    // run before) is kept as `previousPath`, replacing the one kept before it. Returns an
    // empty string on success, else what failed (the log then goes on without a file).
    static std::string openFile(const std::string& path, const std::string& previousPath);
    static void closeFile();

private:
    static void write(LogLevel level, std::string_view line);
};

}  // namespace rt

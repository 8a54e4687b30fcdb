/*
 * Sends each log line to an optional file and then to either a sink or the console. The state is
 * shared by the whole process and guarded by one mutex, which every public call takes directly or
 * through write. The file receives all levels; the console level filters only what goes to stderr.
 */
#include "runtime/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace rt {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel consoleLevel = LogLevel::Warning;
    std::FILE* file = nullptr;
};

LogState& state() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Debug:
        case LogLevel::Log: break;
    }
    return "";
}

void put(std::FILE* out, LogLevel level, std::string_view line) {
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(out, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::debug(std::string_view line) { write(LogLevel::Debug, line); }
void Log::info(std::string_view line) { write(LogLevel::Log, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    // The old sink is handed back so that the caller can restore it later.
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

void Log::setConsoleLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().consoleLevel = level;
}

std::string Log::openFile(const std::string& path, const std::string& previousPath) {
    std::lock_guard lock(state().mutex);
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    // Reset at once, so that a failure below leaves file logging off instead of keeping a closed
    // handle.
    s.file = nullptr;
    // A missing old file is normal on a first run and not an error. Problems are returned as text,
    // empty on success; logging them here would lock the mutex twice.
    if (std::rename(path.c_str(), previousPath.c_str()) != 0 && errno != ENOENT) {
        return "cannot keep " + path + " as " + previousPath + ": " + std::strerror(errno);
    }
    s.file = std::fopen(path.c_str(), "w");
    if (!s.file) return "cannot write " + path + ": " + std::strerror(errno);
    // Whole lines reach the file at once, so a crash loses at most the line being written.
    std::setvbuf(s.file, nullptr, _IOLBF, 1 << 14);
    return {};
}

void Log::closeFile() {
    std::lock_guard lock(state().mutex);
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

// Lines may come from worker threads (HTTP, search); one lock keeps them whole.
void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(state().mutex);
    LogState& s = state();
    if (s.file) put(s.file, level, line);
    if (s.sink) {
        // Runs with the lock held, so a sink must not call Log itself: std::mutex cannot be locked
        // again by the same thread. A sink replaces the console but not the file.
        s.sink(level, line);
        return;
    }
    if (level >= s.consoleLevel) put(stderr, level, line);
}

}  // namespace rt

#include "runtime/core/Log.h"

#include <cstdio>
#include <mutex>

namespace rt {

namespace {

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Log: break;
    }
    return "";
}

}  // namespace

void Log::info(std::string_view line) { write(LogLevel::Log, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(logMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

// Lines may come from worker threads (HTTP, search); one lock keeps them whole.
void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(logMutex());
    if (currentSink()) {
        currentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace rt

/*
 * Passes each line to one shared sink, or to standard error when none is set; the sink runs under
 * the mutex, so it must not log or call setSink itself.
 */
#include "chess/rules/ChessLog.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace chess {

namespace {
std::mutex sinkMutex;
ChessLog::Sink currentSink;
}  // namespace

void ChessLog::log(std::string_view line) {
    std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(line);
        return;
    }
    std::cerr << line << '\n';
}

ChessLog::Sink ChessLog::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace chess

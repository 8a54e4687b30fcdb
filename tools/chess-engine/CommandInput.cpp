/*
 * Moves lines from a stream into a locked queue on a detached thread and hands them out in order.
 * The queue also counts the waiting stop and quit lines. That count ends a wait for a long command
 * without removing the line, and next() lowers it when the line is taken.
 */
#include "CommandInput.h"

#include <istream>
#include <sstream>
#include <thread>

namespace tools {

CommandInput::CommandInput(std::istream& in) : _queue(std::make_shared<Queue>()) {
    // The thread holds its own share of the queue, which stays valid after this object is gone.
    std::thread([&in, queue = _queue] { read(in, queue); }).detach();
}

bool CommandInput::endsALongCommand(const std::string& line) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    return first == "stop" || first == "quit";
}

void CommandInput::read(std::istream& in, const std::shared_ptr<Queue>& queue) {
    for (std::string line; std::getline(in, line);) {
        std::lock_guard guard(queue->lock);
        if (endsALongCommand(line)) ++queue->interrupts;
        queue->lines.push_back(std::move(line));
        queue->changed.notify_all();
    }
    std::lock_guard guard(queue->lock);
    queue->ended = true;
    queue->changed.notify_all();
}

std::optional<std::string> CommandInput::next() {
    std::unique_lock guard(_queue->lock);
    _queue->changed.wait(guard, [this] { return !_queue->lines.empty() || _queue->ended; });
    if (_queue->lines.empty()) return std::nullopt;
    std::string line = std::move(_queue->lines.front());
    _queue->lines.pop_front();
    if (endsALongCommand(line)) --_queue->interrupts;
    return line;
}

bool CommandInput::waitUntil(const std::function<bool()>& ready) {
    std::unique_lock guard(_queue->lock);
    _queue->changed.wait(guard, [&] { return ready() || _queue->interrupts > 0 || _queue->ended; });
    return ready();
}

void CommandInput::wake() {
    // Taking the lock keeps the notification from falling between a waiter's check and its sleep.
    std::lock_guard guard(_queue->lock);
    _queue->changed.notify_all();
}

}  // namespace tools

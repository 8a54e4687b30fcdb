#pragma once
// For crash tests that kill a writer in the middle of a save: waits for a folder's changes
// (inotify) rather than for a time, so the kill falls at every step of a save: creating,
// writing, closing and renaming files.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>

namespace rt::test {

constexpr std::uint32_t kFolderChanges = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

// Blocks until the watched folder has seen `count` changes of any file, or the writer's end of
// `writerPipe` closed (it died).
inline void waitForChanges(int watch, int writerPipe, int count) {
    alignas(inotify_event) char buffer[4096];
    int seen = 0;
    while (seen < count) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {writerPipe, 0, 0}};
        if (::poll(fds, 2, -1) < 0) return;
        if (fds[1].revents & (POLLHUP | POLLERR)) return;
        if (!(fds[0].revents & POLLIN)) continue;
        ssize_t n = ::read(watch, buffer, sizeof buffer);
        if (n <= 0) return;
        for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
            ++seen;
        }
    }
}

}  // namespace rt::test

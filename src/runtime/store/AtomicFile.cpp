/*
 * Replaces files through a flushed temporary and a rename, and reads them whole under a size
 * limit. write runs create, write, fsync, close and rename in that order, and a failure in one of
 * them leaves the old file in place. Errors travel as text built from errno, so failure must be
 * called straight after the failing system call, before another can overwrite errno.
 */
#include "runtime/store/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

std::string failure(std::string_view step, const std::string& path) {
    return std::string(step) + " " + path + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    // save.dat gives the current folder, /save.dat gives / and /a/save.dat gives /a.
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked, so the loop goes on with the rest.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself is durable only once the folder's entry list is on disk.
std::string syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure("open folder", folder);
    std::string error;
    if (::fsync(fd) != 0) error = failure("fsync folder", folder);
    ::close(fd);
    return error;
}

std::function<void(const std::string&)>& afterWrite() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

}  // namespace

void AtomicFile::setAfterWrite(std::function<void(const std::string& path)> hook) { afterWrite() = std::move(hook); }

std::string AtomicFile::write(const std::string& path, std::string_view data) {
    const std::string temporary = path + ".tmp";
    // O_TRUNC clears a temporary left by an interrupted run; 0600 lets just the owner read and
    // write the file, and the rename keeps that mode.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return failure("create", temporary);

    std::string error;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (!writeAll(fd, data)) {
        error = failure("write", temporary);
    } else if (::fsync(fd) != 0) {
        error = failure("fsync", temporary);
    }
    if (::close(fd) != 0 && error.empty()) error = failure("close", temporary);
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = failure("rename to", path);
    }
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The new file is in place from here on, even when syncing the folder fails and an error is
    // returned; the hook is then skipped.
    error = syncFolder(folderOf(path));
    if (error.empty() && afterWrite()) afterWrite()(path);
    return error;
}

FileReadResult AtomicFile::read(const std::string& path, std::size_t maxBytes) {
    FileReadResult result;
    // Non-blocking, so that opening a pipe with no writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Just ENOENT counts as absent; a file that may not be opened is reported as existing,
        // with an error.
        result.exists = errno != ENOENT;
        if (result.exists) result.error = failure("open", path);
        return result;
    }
    result.exists = true;
    auto refuse = [&](std::string error) {
        result.error = std::move(error);
        result.data.clear();
        ::close(fd);
        return result;
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0) return refuse(failure("stat", path));
    if (!S_ISREG(status.st_mode)) return refuse(path + " is not a regular file");
    const std::string tooLarge = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return refuse(tooLarge);
    char buffer[16384];
    for (;;) {
        // The file may grow while it is read: stop one byte past the limit.
        const std::size_t room = std::min(sizeof buffer, maxBytes + 1 - result.data.size());
        ssize_t n = ::read(fd, buffer, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(failure("read", path));
        }
        if (n == 0) break;
        result.data.append(buffer, static_cast<std::size_t>(n));
        // With a limit of 100 and 100 bytes read, room is 1: one more byte makes 101 and the file
        // is refused.
        if (result.data.size() > maxBytes) return refuse(tooLarge);
    }
    ::close(fd);
    result.ok = true;
    return result;
}

}  // namespace rt

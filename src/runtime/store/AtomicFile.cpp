#include "runtime/store/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace rt {

namespace {

std::string failure(std::string_view step, const std::string& path) {
    return std::string(step) + " " + path + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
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

}  // namespace

std::string AtomicFile::write(const std::string& path, std::string_view data) {
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return failure("create", temporary);

    std::string error;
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
    return syncFolder(folderOf(path));
}

FileReadResult AtomicFile::read(const std::string& path) {
    FileReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.exists = errno != ENOENT;
        if (result.exists) result.error = failure("open", path);
        return result;
    }
    result.exists = true;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = failure("read", path);
            result.data.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.ok = true;
    return result;
}

}  // namespace rt

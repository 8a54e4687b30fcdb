#pragma once
// Whole-file reads and crash-safe replacement of a file: the new contents go to a
// temporary file in the same folder, are flushed to disk, and are renamed over the
// old file; the folder is flushed too. A crash at any moment leaves the old file or
// the new one, never a mix.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

struct FileReadResult {
    bool exists = false;  // false: no such file, which is not an error
    bool ok = false;
    std::string data;
    std::string error;
};

class AtomicFile {
public:
    // Returns an empty string on success, else what failed.
    static std::string write(const std::string& path, std::string_view data);
    // Runs after every successful write: where files live in memory until copied out (the
    // browser's storage), the platform copies them there. None by default.
    static void setAfterWrite(std::function<void(const std::string& path)> hook);
    // Reads only a regular file of at most maxBytes, without ever blocking: a
    // pipe, a device or a larger file is an error.
    static FileReadResult read(const std::string& path, std::size_t maxBytes);
};

}  // namespace rt

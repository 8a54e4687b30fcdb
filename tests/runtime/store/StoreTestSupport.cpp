/*
 * Gives a test a private directory that lasts as long as its object, swaps the log sink to collect
 * error lines until the capture ends, and reads or replaces whole files byte for byte.
 */
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rt::test {

TempFolder::TempFolder() {
    std::string pattern = testing::TempDir() + "rt_store_XXXXXX";
    // mkdtemp rewrites the six X characters in place, so pattern holds the real directory name
    // afterwards.
    char* made = ::mkdtemp(pattern.data());
    if (!made) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

}  // namespace rt::test

/*
 * Checks which log lines reach standard error and which reach the log file, and how one run's file
 * is kept when the next opens. Each test gets its own temporary folder. Console output is captured
 * by pointing file descriptor 2 at a file there while a callback writes, then reading that file
 * back.
 */
#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace rt {
namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rt-log-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why the pattern is a modifiable
        // string.
        folder_ = mkdtemp(pattern.data());
        previousSink_ = Log::setSink({});
    }
    // The file is closed before its folder is removed. Level and sink are process-wide and are put
    // back for later tests.
    ~LogTest() override {
        Log::closeFile();
        Log::setConsoleLevel(LogLevel::Warning);
        Log::setSink(std::move(previousSink_));
        std::filesystem::remove_all(folder_);
    }

    // What standard error shows while `write` runs.
    std::string console(const std::function<void()>& write) {
        const std::filesystem::path capture = folder_ / "stderr";
        // Flushing before the switch keeps earlier text out of the capture. The flush after the
        // callback pushes its text into the capture before descriptor 2 points back to the saved
        // copy.
        std::fflush(stderr);
        const int saved = ::dup(2);
        std::FILE* out = std::fopen(capture.c_str(), "w");
        ::dup2(::fileno(out), 2);
        write();
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        std::fclose(out);
        return contents(capture);
    }

    static void everyLevel() {
        Log::debug("a debug line");
        Log::info("an info line");
        Log::warning("a warning line");
        Log::error("an error line");
    }

    std::filesystem::path folder_;

private:
    Log::Sink previousSink_;
};

TEST_F(LogTest, TheConsoleShowsWarningsAndErrorsUnlessVerbose) {
    EXPECT_EQ(console(everyLevel), "warning: a warning line\nerror: an error line\n");
    // The level limits the console only, and at Debug all four lines appear. Debug and info lines
    // carry no prefix.
    Log::setConsoleLevel(LogLevel::Debug);
    EXPECT_EQ(console(everyLevel), "a debug line\nan info line\nwarning: a warning line\nerror: an error line\n");
}

TEST_F(LogTest, TheFileGetsEveryLineAndKeepsTheRunBefore) {
    const auto path = folder_ / "rt-test.log";
    const auto previous = folder_ / "rt-test-previous.log";
    // openFile returns an error text, so an empty string means success.
    ASSERT_EQ(Log::openFile(path, previous), "");
    Log::debug("first run");
    // Opening again starts a new run: the existing file becomes the previous one and a fresh file
    // takes its place.
    ASSERT_EQ(Log::openFile(path, previous), "");
    // The callback runs inside the capture just to keep these lines off the test's own output. The
    // file gets all four whatever the console level.
    console(everyLevel);
    Log::closeFile();
    EXPECT_EQ(contents(previous), "first run\n");
    EXPECT_EQ(contents(path), "a debug line\nan info line\nwarning: a warning line\nerror: an error line\n");
    ASSERT_EQ(Log::openFile(path, previous), "");
    Log::closeFile();
    EXPECT_EQ(contents(previous), "a debug line\nan info line\nwarning: a warning line\nerror: an error line\n")
        << "only the run before is kept";
}

// The parent folder does not exist and is not created, so opening fails with a message while the
// console goes on working.
TEST_F(LogTest, AFileThatCannotBeOpenedSaysSoAndTheLogGoesOn) {
    const std::string error = Log::openFile((folder_ / "missing" / "rt-test.log").string(),
                                            (folder_ / "missing" / "rt-test-previous.log").string());
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(console([] { Log::error("still here"); }), "error: still here\n");
}

}  // namespace
}  // namespace rt

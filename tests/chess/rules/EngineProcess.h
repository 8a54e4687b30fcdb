#pragma once
// The real chess-engine program on a pair of pipes, driven as a GUI drives it:
// send lines, read answers, and end its input only once the answers are in.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace chess::test {

class EngineProcess {
public:
    EngineProcess() {
        std::signal(SIGPIPE, SIG_IGN);
        int toEngine[2];
        int fromEngine[2];
        EXPECT_EQ(::pipe(toEngine), 0);
        EXPECT_EQ(::pipe(fromEngine), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toEngine[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromEngine[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
        for (int fd : {toEngine[0], toEngine[1], fromEngine[0], fromEngine[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        char* argv[] = {const_cast<char*>(CHESS_ENGINE_PATH), nullptr};
        EXPECT_EQ(posix_spawn(&_pid, CHESS_ENGINE_PATH, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toEngine[0]);
        ::close(fromEngine[1]);
        _in = toEngine[1];
        _out = ::fdopen(fromEngine[0], "r");
    }
    ~EngineProcess() {
        closeInput();
        if (_pid > 0) exitStatus();
        if (_out) std::fclose(_out);
    }
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    void send(const std::string& text) {
        for (size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(_in, text.data() + done, text.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
    // The next line of output without its line end; false once the output has ended.
    bool readLine(std::string& line) {
        line.clear();
        for (int c; (c = std::fgetc(_out)) != EOF;) {
            if (c == '\n') return true;
            line += static_cast<char>(c);
        }
        return !line.empty();
    }
    std::vector<std::string> readLines(size_t count) {
        std::vector<std::string> lines;
        for (std::string line; lines.size() < count && readLine(line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> readToEnd() {
        std::vector<std::string> lines;
        for (std::string line; readLine(line);) lines.push_back(line);
        return lines;
    }
    void closeInput() {
        if (_in >= 0) ::close(_in);
        _in = -1;
    }
    int exitStatus() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    int _in = -1;
    FILE* _out = nullptr;
};

// Sends `commands`, waits for `answers` lines before ending the input (for
// commands that run in the background, which the end of input would stop),
// and returns every line the program wrote.
inline std::vector<std::string> runEngine(const std::string& commands, size_t answers = 0) {
    EngineProcess engine;
    engine.send(commands);
    std::vector<std::string> lines = engine.readLines(answers);
    engine.closeInput();
    for (const std::string& line : engine.readToEnd()) lines.push_back(line);
    EXPECT_EQ(engine.exitStatus(), 0);
    return lines;
}

}  // namespace chess::test

#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: one thread, one request per
// connection, answers made by the test's handler.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt::test {

class LoopbackHttpServer {
public:
    // Gets the request head ("GET /path HTTP/1.1\r\nHeader: v\r\n...") and returns
    // the whole raw answer; an empty answer keeps the connection open without a word.
    using Handler = std::function<std::string(const std::string& requestHead)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    std::vector<std::string> requests() const;

    static std::string reply(int status, const std::string& reason, const std::string& body,
                             const std::string& extraHeaders = {});

private:
    void serve();
    void answer(int client);

    Handler handler_;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> silent_;  // connections held open without an answer
    std::thread thread_;
};

}  // namespace rt::test

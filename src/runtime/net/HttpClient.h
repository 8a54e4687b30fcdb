#pragma once
// HTTP GET on a worker thread (libcurl, many transfers at once; in the web build the browser's
// fetch, web/HttpClient.cpp), with the answers handed back on the main loop. Certificates are
// always verified; plain http is refused, before anything is sent, unless the host is this
// machine (UrlPolicy).
#include "runtime/net/HttpCall.h"
#include "runtime/net/UrlPolicy.h"

#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace rt {

class HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;
    static constexpr long kMaxRedirects = 10;

    // The process-wide client whose deliverCompleted the frame loop calls.
    static HttpClient& instance();

    HttpClient();
    // Stops the worker; calls still in flight never complete.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. onDone runs on the main loop, inside deliverCompleted, once
    // the call is done. A refused address, a timeout that is not positive or a
    // header with a line break is not sent; the call completes there too, with a
    // network error that says why.
    std::shared_ptr<HttpCall> get(HttpRequest request, HttpCall::Callback onDone = {});

    // Main loop, once per frame: marks finished calls done and runs their callbacks,
    // in the order the calls finished.
    void deliverCompleted();

    // The web build's fetch hands its answer in here (status 0: the error says what failed).
    void answer(const std::shared_ptr<HttpCall>& call, int status, std::string body, const std::string& error);

private:
    void run(std::stop_token stop);
    void finish(std::shared_ptr<HttpCall> call);

    std::mutex mutex_;
    struct Waiting {
        std::shared_ptr<HttpCall> call;
        UrlVerdict verdict;
    };

    std::vector<Waiting> waiting_;                     // for the worker to start
    std::vector<std::shared_ptr<HttpCall>> finished_;  // for the main loop to deliver
    void* multi_ = nullptr;                            // CURLM, owned by the worker once started
    std::jthread worker_;
};

}  // namespace rt

/*
 * Runs GETs on one worker thread over a curl multi handle. get checks a request on the caller's
 * thread, then queues it in waiting_ or puts a refused one straight into finished_. run turns
 * queued calls into Transfers, drives them and passes each ended call to finished_, from where
 * deliverCompleted marks it done and calls back. mutex_ guards both lists, and a response is
 * written before finish takes that lock, so the main loop sees it whole.
 */
#include "runtime/net/HttpClient.h"

#include <curl/curl.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace rt {

namespace {

// One easy handle and what it needs until it finishes.
struct Transfer {
    std::shared_ptr<HttpCall> call;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    // curl keeps a pointer to this buffer and to the Transfer itself, so a Transfer must not move
    // once configured; run holds it by unique_ptr.
    char errorText[CURL_ERROR_SIZE] = {};

    // Either pointer may still be null after a failed start. An added handle must leave the multi
    // handle before this runs.
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // A body of exactly kMaxBodyBytes passes. Returning 0 for a larger one makes curl abort the
    // transfer, and the flag lets responseOf name the cause.
    if (transfer->body.size() + bytes > HttpClient::kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

HttpResponse networkFailure(std::string error) {
    HttpResponse response;
    response.networkError = true;
    response.error = std::move(error);
    return response;
}

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;

// A line break in a header would start another header or the body.
bool validHeaders(const HttpRequest& request) {
    return std::ranges::all_of(request.headers, [](const auto& header) {
        const auto& [name, value] = header;
        return !name.empty() && name.find_first_of(":\r\n") == std::string::npos &&
               value.find_first_of("\r\n") == std::string::npos;
    });
}

bool configure(Transfer& transfer, const UrlVerdict& verdict) {
    const HttpRequest& request = transfer.call->request();
    CURL* easy = transfer.easy;
    for (const auto& [name, value] : request.headers) {
        // A failed append returns null and leaves the old list intact, so that list stays in
        // transfer.headers for the destructor to free.
        curl_slist* grown = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
        if (!grown) return false;
        transfer.headers = grown;
    }
    // curl reads 0 as no timeout, so 0.0001 seconds, which rounds to 0 ms, is raised to 1. The
    // upper limit gives 86,400,000 ms, which fits a 32-bit long.
    const long timeoutMs = std::max(1L, std::lround(std::min(request.timeoutSeconds, kMaxTimeoutSeconds) * 1000.0));
    bool ok = true;
    // After the first failure the remaining options are skipped. curl_easy_setopt is variadic, so
    // numbers must be passed as long.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
    set(CURLOPT_URL, verdict.url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_HTTPHEADER, transfer.headers);
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Plain http stays on this machine: no proxy, and no redirect may leave https.
    set(CURLOPT_PROTOCOLS_STR, verdict.plainHttp ? "http" : "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, HttpClient::kMaxRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (verdict.plainHttp) set(CURLOPT_NOPROXY, "*");
    set(CURLOPT_WRITEFUNCTION, collectBody);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_ERRORBUFFER, transfer.errorText);
    set(CURLOPT_PRIVATE, &transfer);
    return ok;
}

HttpResponse responseOf(Transfer& transfer, CURLcode result) {
    // Tested first, because the abort from collectBody also shows up as a curl error with a less
    // useful text.
    if (transfer.tooLarge) {
        return networkFailure("response body larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes");
    }
    if (result != CURLE_OK) {
        return networkFailure(transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result));
    }
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // A 404 still counts as an answer: networkError stays false and the body is kept.
    if (response.status >= 400) response.error = "HTTP error " + std::to_string(response.status);
    response.body = std::move(transfer.body);
    return response;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    initialiseCurlOnce();
    // Must come before the worker starts, since run reads multi_ at once.
    multi_ = curl_multi_init();
    worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

HttpClient::~HttpClient() {
    worker_.request_stop();
    // The worker uses the multi handle until it returns, so the join must precede the cleanup.
    if (worker_.joinable()) worker_.join();
    curl_multi_cleanup(asMulti(multi_));
}

std::shared_ptr<HttpCall> HttpClient::get(HttpRequest request, HttpCall::Callback onDone) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(onDone));
    const HttpRequest& r = call->request();
    UrlVerdict verdict = UrlPolicy::check(r.url);
    if (!verdict.allowed) {
        call->response_ = networkFailure(verdict.reason);
    } else if (!(r.timeoutSeconds > 0.0)) {
        call->response_ = networkFailure("the timeout must be more than 0 seconds");
    } else if (!validHeaders(r)) {
        call->response_ = networkFailure("a request header has an empty name, a colon in its name or a line break");
    } else if (!multi_) {
        call->response_ = networkFailure("HTTP is not available");
    } else {
        std::lock_guard lock(mutex_);
        waiting_.push_back({call, std::move(verdict)});
        // Ends the worker's poll early, so the request needn't wait out the 1000 ms.
        curl_multi_wakeup(asMulti(multi_));
        return call;
    }
    finish(call);
    return call;
}

void HttpClient::deliverCompleted() {
    std::vector<std::shared_ptr<HttpCall>> ready;
    {
        std::lock_guard lock(mutex_);
        // Callbacks run without the lock, so they may call get. A call finished meanwhile waits
        // for the next delivery.
        ready.swap(finished_);
    }
    for (auto& call : ready) {
        call->done_ = true;
        if (call->onDone_) call->onDone_(call->response_);
    }
}

void HttpClient::finish(std::shared_ptr<HttpCall> call) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(call));
}

void HttpClient::run(std::stop_token stop) {
    CURLM* multi = asMulti(multi_);
    if (!multi) return;
    // Without this, a stop request would go unnoticed until the poll timed out.
    std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    std::vector<std::unique_ptr<Transfer>> active;

    while (!stop.stop_requested()) {
        std::vector<Waiting> starting;
        {
            std::lock_guard lock(mutex_);
            starting.swap(waiting_);
        }
        for (auto& [call, verdict] : starting) {
            auto transfer = std::make_unique<Transfer>();
            transfer->call = call;
            transfer->easy = curl_easy_init();
            if (!transfer->easy || !configure(*transfer, verdict) ||
                curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                call->response_ = networkFailure("could not start the request");
                finish(call);
                continue;
            }
            active.push_back(std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied first, because removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, transfer->easy);
            transfer->call->response_ = responseOf(*transfer, result);
            finish(transfer->call);
            // Destroys the transfer, so it has to be the last use of it.
            std::erase_if(active, [transfer](const auto& t) { return t.get() == transfer; });
        }
        // A wakeup sent since the lists were swapped makes this return at once, so no new request
        // is missed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : active) curl_multi_remove_handle(multi, transfer->easy);
}

}  // namespace rt

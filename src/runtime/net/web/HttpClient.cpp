// HttpClient in the browser: each GET is one fetch() of the page, answered on the main loop
// like libcurl's. Addresses pass the same policy first; the browser adds its own (same origin
// or CORS, no plain http from an https page).
#include "runtime/net/HttpClient.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace rt {

namespace {

HttpResponse networkFailure(std::string error) {
    HttpResponse response;
    response.networkError = true;
    response.error = std::move(error);
    return response;
}

bool validHeaders(const HttpRequest& request) {
    return std::all_of(request.headers.begin(), request.headers.end(), [](const auto& header) {
        const auto& [name, value] = header;
        return !name.empty() && name.find_first_of(":\r\n") == std::string::npos &&
               value.find_first_of("\r\n") == std::string::npos;
    });
}

// Calls in flight by number, until the browser answers.
std::map<int, std::shared_ptr<HttpCall>>& inFlight() {
    // The map shares ownership, so a call lives until its answer even if the caller drops it.
    static std::map<int, std::shared_ptr<HttpCall>> calls;
    return calls;
}

// One day is 86,400,000 ms, which fits the signed 32-bit delay of setTimeout.
constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;

// Headers as "name\nvalue\n..." (neither may hold a line break). The answer comes back through
// httpFetchDone with the status (0 after a network failure), the body or the error text.
EM_JS(void, startFetch, (int id, const char* url, const char* headers, double timeoutMs, double maxBytes), {
    const lines = UTF8ToString(headers).split("\n");
    const fields = {};
    for (let i = 0; i + 1 < lines.length; i += 2) fields[lines[i]] = lines[i + 1];
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    const done = (status, bytes, error) => {
        clearTimeout(timer);
        const body = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, body);
        const text = allocateUTF8(error);
        _httpFetchDone(id, status, body, bytes.length, text);
        _free(body);
        _free(text);
    };
    fetch(UTF8ToString(url), {headers: fields, signal: abort.signal, redirect: "follow", cache: "no-cache"})
        .then(response => response.arrayBuffer().then(buffer => {
            if (buffer.byteLength > maxBytes) {
                // Status 0 makes answer report a network failure, so the body is dropped and just
                // the message goes through.
                done(0, new Uint8Array(0), "response body larger than " + maxBytes + " bytes");
            } else {
                // An HTTP error status also takes this path, body included, since fetch rejects
                // only when no answer could be had.
                done(response.status, new Uint8Array(buffer), "");
            }
        }))
        .catch(error => done(0, new Uint8Array(0), abort.signal.aborted ? "timed out after " + timeoutMs + " ms"
                                                                        : String(error)));
});

}  // namespace

// Called from startFetch's done, which frees both buffers on return, so the body must be copied
// here. It has no terminating null and may hold zero bytes, hence the explicit length.
extern "C" EMSCRIPTEN_KEEPALIVE void httpFetchDone(int id, int status, const char* body, int length, const char* error) {
    auto found = inFlight().find(id);
    // The entry leaves the map with its first answer, so a second one for the same number is
    // ignored.
    if (found == inFlight().end()) return;
    std::shared_ptr<HttpCall> call = std::move(found->second);
    inFlight().erase(found);
    HttpClient::instance().answer(call, status, std::string(body, static_cast<std::size_t>(length)), error);
}

HttpClient& HttpClient::instance() {
    static HttpClient* client = new HttpClient;  // lives on past main(), like the frames
    return *client;
}

// No worker is started and multi_ stays null, because the browser does the transfers.
HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpCall> HttpClient::get(HttpRequest request, HttpCall::Callback onDone) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(onDone));
    const HttpRequest& r = call->request();
    UrlVerdict verdict = UrlPolicy::check(r.url);
    if (!verdict.allowed) {
        // A refused call also goes through finish, so its callback runs in deliverCompleted and
        // not inside get.
        call->response_ = networkFailure(verdict.reason);
    } else if (!(r.timeoutSeconds > 0.0)) {
        call->response_ = networkFailure("the timeout must be more than 0 seconds");
    } else if (!validHeaders(r)) {
        call->response_ = networkFailure("a request header has an empty name, a colon in its name or a line break");
    } else {
        static int nextId = 0;
        const int id = ++nextId;
        // Entered before the fetch starts, so that httpFetchDone can find the call by its number.
        inFlight()[id] = call;
        std::string headers;
        // A header Accept with value text/xml becomes "Accept\ntext/xml\n". Splitting leaves an
        // empty last piece, which the loop in startFetch skips because it has no partner.
        for (const auto& [name, value] : r.headers) headers += name + "\n" + value + "\n";
        // At least 1 ms: 0.0001 seconds would give 0.1.
        const double timeoutMs = std::max(1.0, std::min(r.timeoutSeconds, kMaxTimeoutSeconds) * 1000.0);
        // Both strings are turned into JavaScript strings before startFetch returns, so these
        // pointers needn't outlive the call.
        startFetch(id, verdict.url.c_str(), headers.c_str(), timeoutMs, static_cast<double>(kMaxBodyBytes));
        return call;
    }
    finish(call);
    return call;
}

void HttpClient::answer(const std::shared_ptr<HttpCall>& call, int status, std::string body, const std::string& error) {
    if (status == 0) {
        // The fallback text keeps a failed call from carrying an empty error.
        call->response_ = networkFailure(error.empty() ? "no answer" : error);
    } else {
        call->response_.status = status;
        if (status >= 400) call->response_.error = "HTTP error " + std::to_string(status);
        call->response_.body = std::move(body);
    }
    finish(call);
}

void HttpClient::deliverCompleted() {
    std::vector<std::shared_ptr<HttpCall>> ready;
    // Taken out first, because a callback may call get, and a refused request there would grow
    // finished_ during the loop. Such a call waits for the next delivery.
    ready.swap(finished_);
    for (auto& call : ready) {
        call->done_ = true;
        if (call->onDone_) call->onDone_(call->response_);
    }
}

// Takes no lock, as get, the browser's answer and the delivery all run on the main loop.
void HttpClient::finish(std::shared_ptr<HttpCall> call) { finished_.push_back(std::move(call)); }

}  // namespace rt

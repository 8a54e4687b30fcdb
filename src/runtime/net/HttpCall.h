#pragma once
// A GET in flight, as handed out by HttpClient. It becomes done on the main loop
// (in HttpClient::deliverCompleted), so done() and response() are read there
// without locking.
#include "runtime/net/HttpRequest.h"
#include "runtime/net/HttpResponse.h"

#include <functional>

namespace rt {

class HttpCall {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpCall(HttpRequest request, Callback onDone);

    bool done() const { return done_; }
    const HttpResponse& response() const { return response_; }
    const HttpRequest& request() const { return request_; }

private:
    friend class HttpClient;

    HttpRequest request_;
    Callback onDone_;
    HttpResponse response_;  // written by the worker before the call is handed back
    bool done_ = false;
};

}  // namespace rt

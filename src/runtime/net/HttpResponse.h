#pragma once
// The answer to an HTTP GET: either a network failure (no answer, refused address,
// timeout, bad certificate) or the server's status and body.
#include <string>

namespace rt {

struct HttpResponse {
    bool networkError = false;
    std::string error;  // what went wrong; empty on success
    long status = 0;    // HTTP status; 0 after a network error
    std::string body;

    bool httpError() const { return !networkError && status >= 400; }
    bool failed() const { return networkError || httpError(); }
};

}  // namespace rt

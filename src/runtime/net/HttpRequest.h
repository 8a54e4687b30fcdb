#pragma once
// One HTTP GET: the address, request headers and the time allowed for the whole exchange.
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // name, value
    double timeoutSeconds = 30.0;                              // connect, send and receive together
};

}  // namespace rt

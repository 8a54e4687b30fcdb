#pragma once
// Which addresses the HTTP client may fetch: https anywhere; plain http only to
// this machine (127.0.0.0/8, localhost, [::1]), where nothing can read or change
// the traffic on the way.
#include <string>
#include <string_view>

namespace rt {

struct UrlVerdict {
    bool allowed = false;
    bool plainHttp = false;  // allowed, but only because the host is loopback
    std::string url;         // the address as parsed, to be fetched exactly so
    std::string reason;      // why not, when refused
};

class UrlPolicy {
public:
    static UrlVerdict check(std::string_view url);
    static bool isLoopbackHost(std::string_view host);
};

}  // namespace rt

#include "runtime/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>
#include <strings.h>

namespace rt {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct CurlStringDeleter {
    void operator()(char* text) const { curl_free(text); }
};

std::string part(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK) return {};
    std::unique_ptr<char, CurlStringDeleter> owned(raw);
    return owned.get();
}

UrlVerdict refused(std::string reason) {
    UrlVerdict verdict;
    verdict.reason = std::move(reason);
    return verdict;
}

}  // namespace

UrlVerdict UrlPolicy::check(std::string_view text) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return refused("out of memory");
    const std::string owned(text);
    if (curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK) {
        return refused("not a valid address: " + owned);
    }
    const std::string scheme = part(url.get(), CURLUPART_SCHEME);
    const std::string host = part(url.get(), CURLUPART_HOST);

    UrlVerdict verdict;
    if (scheme == "http") {
        if (!isLoopbackHost(host)) {
            return refused("plain http is refused (only https, or http to this machine): " + owned);
        }
        verdict.plainHttp = true;
    } else if (scheme != "https") {
        return refused("only https and http addresses are fetched: " + owned);
    }
    verdict.allowed = true;
    verdict.url = part(url.get(), CURLUPART_URL);
    return verdict;
}

bool UrlPolicy::isLoopbackHost(std::string_view host) {
    if (host.size() == 9 && ::strncasecmp(host.data(), "localhost", 9) == 0) return true;
    const std::string text(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        in6_addr v6{};
        const std::string inner = text.substr(1, text.size() - 2);
        return ::inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

}  // namespace rt

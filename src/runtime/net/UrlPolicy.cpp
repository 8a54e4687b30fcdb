/*
 * Judges an address by its parsed scheme and host, not by its raw text, and returns either the
 * parser's URL to fetch or a reason for refusal.
 */
#include "runtime/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <strings.h>

#include "runtime/net/UrlParser.h"

namespace rt {

namespace {

UrlVerdict refused(std::string reason) {
    UrlVerdict verdict;
    verdict.reason = std::move(reason);
    return verdict;
}

}  // namespace

UrlVerdict UrlPolicy::check(std::string_view text) {
    const std::string owned(text);
    const std::optional<UrlParser::Parts> parts = UrlParser::parse(owned);
    if (!parts) return refused("not a valid address: " + owned);
    const std::string& scheme = parts->scheme;
    const std::string& host = parts->host;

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
    verdict.url = parts->url;
    return verdict;
}

bool UrlPolicy::isLoopbackHost(std::string_view host) {
    // The length test makes this a whole-name match, in either case: "localhost2" has 10
    // characters and fails.
    if (host.size() == 9 && ::strncasecmp(host.data(), "localhost", 9) == 0) return true;
    const std::string text(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // An IPv6 host comes in brackets, which inet_pton doesn't take: "[::1]" is tested as "::1".
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        in6_addr v6{};
        const std::string inner = text.substr(1, text.size() - 2);
        return ::inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

}  // namespace rt

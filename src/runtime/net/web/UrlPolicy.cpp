// UrlPolicy in the browser: the browser's own URL parser reads the address (libcurl's is not
// there); the rules are the same.
#include "runtime/net/UrlPolicy.h"

#include <emscripten.h>

#include <arpa/inet.h>
#include <strings.h>

#include <cstdlib>
#include <memory>

namespace rt {

namespace {

// "scheme\nhost\nhref" of the address as the browser reads it; empty when it is not one.
EM_JS(char*, parseUrl, (const char* text), {
    try {
        // The constructor throws on text that is not an absolute address, so the catch below
        // covers relative addresses too.
        const url = new URL(UTF8ToString(text));
        // The protocol ends in a colon, which slice drops. A line break can part the three fields
        // because the browser leaves none inside them. The text is allocated on the C heap, so the
        // caller must free it.
        return allocateUTF8(url.protocol.slice(0, -1) + "\n" + url.hostname + "\n" + url.href);
    } catch (error) {
        return allocateUTF8("");
    }
});

UrlVerdict refused(std::string reason) {
    UrlVerdict verdict;
    verdict.reason = std::move(reason);
    return verdict;
}

}  // namespace

UrlVerdict UrlPolicy::check(std::string_view text) {
    const std::string owned(text);
    std::unique_ptr<char, decltype(&std::free)> raw(parseUrl(owned.c_str()), &std::free);
    const std::string parsed = raw ? raw.get() : "";
    const std::size_t first = parsed.find('\n');
    const std::size_t second = first == std::string::npos ? first : parsed.find('\n', first + 1);
    // The empty answer for an unreadable address has no line break, so it ends here.
    if (second == std::string::npos) return refused("not a valid address: " + owned);
    const std::string scheme = parsed.substr(0, first);
    const std::string host = parsed.substr(first + 1, second - first - 1);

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
    // Hands on the browser's normalized address, so what is fetched is what was checked.
    verdict.url = parsed.substr(second + 1);
    return verdict;
}

bool UrlPolicy::isLoopbackHost(std::string_view host) {
    // The length is compared first because a string_view need not end in a null.
    if (host.size() == 9 && ::strncasecmp(host.data(), "localhost", 9) == 0) return true;
    const std::string text(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // The browser keeps the brackets around an IPv6 host, but inet_pton wants the bare address, so
    // "[::1]" is read as "::1".
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        in6_addr v6{};
        const std::string inner = text.substr(1, text.size() - 2);
        return ::inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

}  // namespace rt

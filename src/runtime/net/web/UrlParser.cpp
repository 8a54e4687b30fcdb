// The browser's own URL parser (libcurl's is not there).
#include "runtime/net/UrlParser.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace rt {

namespace {

// "scheme\nhost\nhref" of the address as the browser reads it; empty when it is not one.
EM_JS(char*, parseUrl, (const char* text), {
    try {
        const url = new URL(UTF8ToString(text));
        return allocateUTF8(url.protocol.slice(0, -1) + "\n" + url.hostname + "\n" + url.href);
    } catch (error) {
        return allocateUTF8("");
    }
});

}  // namespace

std::optional<UrlParser::Parts> UrlParser::parse(std::string_view text) {
    const std::string owned(text);
    std::unique_ptr<char, decltype(&std::free)> raw(parseUrl(owned.c_str()), &std::free);
    const std::string parsed = raw ? raw.get() : "";
    const std::size_t first = parsed.find('\n');
    const std::size_t second = first == std::string::npos ? first : parsed.find('\n', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return Parts{parsed.substr(0, first), parsed.substr(first + 1, second - first - 1), parsed.substr(second + 1)};
}

}  // namespace rt

/*
 * Lets libcurl's URL parser split an address, then copies the scheme, host and whole URL into
 * strings and frees curl's own.
 */
#include "runtime/net/UrlParser.h"

#include <curl/curl.h>
#include <memory>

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
    // A part curl can't supply becomes an empty string.
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK) return {};
    std::unique_ptr<char, CurlStringDeleter> owned(raw);
    return owned.get();
}

}  // namespace

std::optional<UrlParser::Parts> UrlParser::parse(std::string_view text) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // curl needs a terminating null, which a string_view doesn't promise.
    const std::string owned(text);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return Parts{part(url.get(), CURLUPART_SCHEME), part(url.get(), CURLUPART_HOST), part(url.get(), CURLUPART_URL)};
}

}  // namespace rt

#pragma once
// Reads an address into the parts UrlPolicy judges. libcurl's parser on the desktop, the
// browser's in the web build; both give the address back as they read it.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class UrlParser {
public:
    struct Parts {
        std::string scheme;
        std::string host;
        std::string url;  // the whole address as parsed
    };

    // None when the text is not an address.
    static std::optional<Parts> parse(std::string_view text);
};

}  // namespace rt

#pragma once
// The readable text of an HTML page, for the web view stand-in: scripts and styles dropped,
// block ends turned into line breaks, tags removed, the common entities decoded.
#include <string>
#include <string_view>

namespace rt {

class HtmlText {
public:
    static std::string toPlainText(std::string_view html);
};

}  // namespace rt

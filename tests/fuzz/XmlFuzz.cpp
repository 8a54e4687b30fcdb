/*
 * Parses arbitrary bytes as XML and looks up a fixed list of tags. An error message must be
 * present exactly when parsing fails, and a failed document must yield no text.
 */
#include <string_view>

#include "FuzzTargets.h"
#include "runtime/net/XmlDocument.h"

namespace fuzz {

int xmlDocument(const uint8_t* data, size_t size) {
    rt::XmlDocument document;
    const bool read = document.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    check(read == document.error().empty(), "a refused document without a message, or the reverse");
    for (const char* tag : {"titleText", "text1", "text2", "yesText", "noText", "enableCheck", "a"}) {
        const auto text = document.innerText(tag);
        check(read || !text, "a refused document still has text");
    }
    return 0;
}

}  // namespace fuzz

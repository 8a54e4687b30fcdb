#pragma once
// An XML document read from text, for looking up elements by tag name anywhere in
// it. Entities other than the five predefined ones are not expanded, and nothing
// outside the text is ever loaded.
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace rt {

class XmlDocument {
public:
    // Replaces the document. On malformed text, or elements nested more than 256
    // deep, returns false, leaves the document empty and keeps a message with
    // the line and column in error().
    bool parse(std::string_view text);
    const std::string& error() const { return error_; }

    // All text inside the first element (in document order) with this tag name,
    // that of its child elements included; none when there is no such element.
    std::optional<std::string> innerText(std::string_view tagName) const;

private:
    pugi::xml_document document_;
    std::string error_;
};

}  // namespace rt

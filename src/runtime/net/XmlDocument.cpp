#include "runtime/net/XmlDocument.h"

#include <algorithm>

namespace rt {

namespace {

void appendText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            appendText(child, out);
        }
    }
}

std::string positionOf(std::string_view text, std::ptrdiff_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool XmlDocument::parse(std::string_view text) {
    error_.clear();
    pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
    if (result) return true;
    document_.reset();
    error_ = "malformed XML at " + positionOf(text, result.offset) + ": " + result.description();
    return false;
}

std::optional<std::string> XmlDocument::innerText(std::string_view tagName) const {
    pugi::xml_node found = document_.find_node([tagName](const pugi::xml_node& node) {
        return node.type() == pugi::node_element && tagName == node.name();
    });
    if (!found) return std::nullopt;
    std::string text;
    appendText(found, text);
    return text;
}

}  // namespace rt

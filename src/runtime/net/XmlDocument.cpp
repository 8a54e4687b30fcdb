/*
 * Loads text into a pugixml tree and reads element text from it. parse keeps a tree only when it
 * is well formed and within the depth limit; otherwise it resets the document, so a later
 * innerText finds nothing.
 */
#include "runtime/net/XmlDocument.h"

#include <algorithm>

namespace rt {

namespace {

// Deeper nesting is refused: no answer of ours comes near it, and a hostile
// one must not make later walks costly.
constexpr int kMaxDepth = 256;

// In document order, without recursion: the nesting depth is the sender's choice.
void appendText(const pugi::xml_node& root, std::string& out) {
    // For <a>x<b>y</b>z</a> the walk goes into b after x, climbs back out and appends z, giving
    // "xyz".
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) out += node.value();
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        // Climbing stops at root, so text in root's own siblings stays out.
        if (node == root) break;
        node = node.next_sibling();
    }
}

// The first element nested deeper than kMaxDepth, or none.
pugi::xml_node tooDeep(pugi::xml_document& document) {
    struct Finder : pugi::xml_tree_walker {
        pugi::xml_node found;
        bool for_each(pugi::xml_node& node) override {
            // depth() is 0 for the outermost element, so 256 levels pass and an element on level
            // 257 ends the walk.
            if (node.type() != pugi::node_element || depth() < kMaxDepth) return true;
            found = node;
            return false;
        }
    } finder;
    document.traverse(finder);
    return finder.found;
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
    if (!result) {
        // pugixml can keep the part it read before the error, so that is dropped.
        document_.reset();
        error_ = "malformed XML at " + positionOf(text, result.offset) + ": " + result.description();
        return false;
    }
    if (pugi::xml_node deep = tooDeep(document_)) {
        // The message is built before the reset, which destroys the node it asks for its offset.
        error_ = "malformed XML at " + positionOf(text, deep.offset_debug()) + ": nested deeper than " +
                 std::to_string(kMaxDepth) + " levels";
        document_.reset();
        return false;
    }
    return true;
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

/*
 * Turns HTML into plain text in two passes, without building a document tree. The first pass walks
 * the markup once, dropping tags and skipped elements, decoding entities and writing a line break
 * for block tags into a raw text. The second pass squeezes the blanks and line breaks of that raw
 * text.
 */
#include "runtime/platform/HtmlText.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Compares the bare tag name, without attributes. For a closing tag the search starts after its
// slash, so "/p" stays whole while "br/" and "br class=x" both become "br".
bool breaksLine(const std::string& tag) {
    static const char* kBlocks[] = {"br", "p", "/p", "div", "/div", "li", "/li", "tr", "/tr", "/h1", "/h2", "/h3",
                                    "/h4", "/h5", "/h6", "h1", "h2", "h3", "h4", "h5", "h6", "/title", "hr"};
    std::string name = tag.substr(0, tag.find_first_of(" \t\r\n/>", tag[0] == '/' ? 1 : 0));
    if (!name.empty() && name.back() == '/') name.pop_back();
    return std::any_of(std::begin(kBlocks), std::end(kBlocks), [&](const char* b) { return name == b; });
}

// Appends one decoded entity and moves i past it. An unknown entity yields a plain "&" and i moves
// by one, so the rest follows as ordinary text and the caller's loop still advances. Decoding
// happens once: "&amp;lt;" gives "&lt;", not "<".
void decodeEntity(std::string_view html, size_t& i, std::string& out) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
    for (auto& [name, text] : kEntities) {
        std::string_view n(name);
        if (html.substr(i, n.size()) == n) {
            out += text;
            i += n.size();
            return;
        }
    }
    out += '&';
    ++i;
}

}  // namespace

std::string HtmlText::toPlainText(std::string_view html) {
    std::string raw;
    // Lowercasing byte by byte keeps the length, so positions in lowered and html are
    // interchangeable.
    std::string lowered = lower(html);
    size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            size_t end = html.find('>', i);
            // A "<" that is never closed ends the text; what follows it is dropped.
            if (end == std::string_view::npos) break;
            std::string tag = lowered.substr(i + 1, end - i - 1);
            i = end + 1;
            std::string name = tag.substr(0, tag.find_first_of(" \t\r\n/>"));
            if (name == "script" || name == "style" || name == "head") {
                // The content is skipped unread, since a script may hold "<" and "&" of its own.
                // Without a closing tag the rest of the page is skipped.
                size_t close = lowered.find("</" + name, i);
                size_t closeEnd = close == std::string::npos ? std::string::npos : lowered.find('>', close);
                i = closeEnd == std::string::npos ? html.size() : closeEnd + 1;
                continue;
            }
            if (!tag.empty() && breaksLine(tag)) raw += '\n';
            continue;
        }
        if (c == '&') {
            decodeEntity(html, i, raw);
            continue;
        }
        raw += (c == '\r' || c == '\t') ? ' ' : c;
        ++i;
    }
    // Collapse runs of blanks; keep at most one empty line between paragraphs.
    std::string out;
    int newlines = 0;
    bool blank = false;
    for (char c : raw) {
        if (c == '\n') {
            ++newlines;
            blank = false;
            continue;
        }
        if (c == ' ') {
            blank = true;
            continue;
        }
        // Breaks and blanks are written only when a visible character follows, so none are left at
        // the start or end. A break wins over blanks beside it: "a \n\n\n b" becomes "a", two line
        // breaks, "b".
        if (newlines > 0 && !out.empty()) out.append(std::min(newlines, 2), '\n');
        else if (blank && !out.empty()) out += ' ';
        newlines = 0;
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace rt

/*
 * Turns a preference map into tab-separated text and back. encode writes a header with the name, a
 * line for each entry and an end line with the entry count; one int entry level = 3 under the name
 * chess gives chess-preferences 1, then i, level, 3, then end, 1. decode walks the lines in order
 * and stops at the first one that breaks the form, returning an error with its line number and
 * none of the entries read so far.
 */
#include "runtime/store/PreferenceFormat.h"

#include <charconv>
#include <optional>
#include <vector>

namespace rt {

namespace {

constexpr std::string_view kEnd = "end";

// Tabs and line breaks separate fields and entries, so they must not appear raw inside a key or
// string. The backslash is escaped too, or a literal backslash followed by t would be read back as
// a tab.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole field must be one number in range: 12x leaves characters over, 3000000000
    // overflows an int32, and both are refused.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

template <typename T>
void appendNumber(std::string& out, T value) {
    char buffer[32];
    // Without a format, to_chars writes the shortest text that reads back as the same float; 32
    // bytes are enough for the types used here.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ptr);
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    // The rest after the last tab counts even when empty, so an entry with an empty string value
    // still has three fields. The views point into the caller's text and must not outlive it.
    fields.push_back(line.substr(start));
    return fields;
}

PreferenceDecodeResult failure(std::size_t lineNumber, std::string_view what) {
    PreferenceDecodeResult result;
    result.error = "line " + std::to_string(lineNumber) + ": " + std::string(what);
    return result;
}

std::optional<PreferenceValue> parseValue(std::string_view type, std::string_view text) {
    if (type == "i") {
        if (auto v = parseNumber<std::int32_t>(text)) return PreferenceValue(*v);
    } else if (type == "f") {
        if (auto v = parseNumber<float>(text)) return PreferenceValue(*v);
    } else if (type == "s") {
        if (auto v = unescape(text)) return PreferenceValue(std::move(*v));
    }
    return std::nullopt;
}

}  // namespace

std::string PreferenceFormat::header(std::string_view name) { return std::string(name) + "-preferences 1"; }

std::string PreferenceFormat::encode(const PreferenceMap& values, std::string_view name) {
    std::string out;
    out += header(name);
    out += '\n';
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out += "i\t";
            appendEscaped(out, key);
            out += '\t';
            appendNumber(out, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            out += "f\t";
            appendEscaped(out, key);
            out += '\t';
            appendNumber(out, *f);
        } else {
            out += "s\t";
            appendEscaped(out, key);
            out += '\t';
            appendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    out += kEnd;
    out += '\t';
    appendNumber(out, values.size());
    out += '\n';
    return out;
}

PreferenceDecodeResult PreferenceFormat::decode(std::string_view text, std::string_view name) {
    const std::string expected = header(name);
    PreferenceDecodeResult result;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    bool ended = false;
    while (start < text.size()) {
        std::size_t newline = text.find('\n', start);
        if (newline == std::string_view::npos) return failure(lineNumber + 1, "unterminated line");
        std::string_view line = text.substr(start, newline - start);
        start = newline + 1;
        ++lineNumber;

        if (ended) return failure(lineNumber, "text after the end line");
        if (lineNumber == 1) {
            if (line != expected) return failure(lineNumber, "not a preference file of version 1");
            continue;
        }
        std::vector<std::string_view> fields = splitTabs(line);
        // An entry has three fields, so a key named end is not taken for the end line.
        if (fields.size() == 2 && fields[0] == kEnd) {
            auto count = parseNumber<std::size_t>(fields[1]);
            // The count catches whole lines that were lost or added, which would parse well by
            // themselves.
            if (!count || *count != result.values.size()) return failure(lineNumber, "entry count does not match");
            ended = true;
            continue;
        }
        if (fields.size() != 3) return failure(lineNumber, "expected type, key and value");
        auto key = unescape(fields[1]);
        auto value = parseValue(fields[0], fields[2]);
        if (!key || !value) return failure(lineNumber, "bad entry");
        // emplace leaves an existing key alone and reports false, so a repeated key is an error
        // even with another type.
        if (!result.values.emplace(std::move(*key), std::move(*value)).second) {
            return failure(lineNumber, "duplicate key");
        }
    }
    if (lineNumber == 0) return failure(1, "empty file");
    // Text cut off exactly after a line break passes the checks above; the missing end line gives
    // it away.
    if (!ended) return failure(lineNumber, "file is incomplete (no end line)");
    result.ok = true;
    return result;
}

}  // namespace rt

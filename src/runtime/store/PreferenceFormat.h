#pragma once
// The preference file's text form: encodes the stored values and reads them back,
// rejecting anything that is not a complete file of this version.
//
// Format (UTF-8 or any bytes; every line ends with "\n"); <name> is the program's (AppIdentity):
//   <name>-preferences 1
//   i<TAB>key<TAB>-12          32-bit signed integer, decimal
//   f<TAB>key<TAB>0.25         float, shortest text that reads back to the same bits
//   s<TAB>key<TAB>text         string
//   end<TAB>3                  number of entries; a file without it is incomplete
// Entries are sorted by key. In keys and values "\\" stands for a backslash,
// "\t" for a tab, "\n" for a line feed and "\r" for a carriage return.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace rt {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceDecodeResult {
    bool ok = false;
    PreferenceMap values;
    std::string error;  // what is wrong and on which line, when not ok
};

class PreferenceFormat {
public:
    // The first line of the file of the program `name` (the identity's fileStem).
    static std::string header(std::string_view name);
    static std::string encode(const PreferenceMap& values, std::string_view name);
    // A file of another program, or of another version, is refused.
    static PreferenceDecodeResult decode(std::string_view text, std::string_view name);
};

}  // namespace rt

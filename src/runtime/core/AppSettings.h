#pragma once
// Settings that belong to whoever runs the program (server addresses, account ids), in one
// place: each is declared with a built-in default and the environment variable that overrides
// it; a settings file of "key = value" lines (named by the identity's SETTINGS_FILE variable) overrides the defaults.
// Precedence: environment, then file, then default.
#include <string>
#include <string_view>

namespace rt {

class AppSettings {
public:
    static void declare(std::string key, std::string defaultValue, std::string environmentVariable);
    // The value; empty (logged) for a key never declared.
    static std::string get(std::string_view key);
    // Overrides every other source until reset, also before the key is declared; for
    // command-line options and tests.
    static void set(std::string_view key, std::string value);
    // Reads "key = value" lines ('#' starts a comment); false (logged) when it cannot be read.
    static bool loadFile(const std::string& path);
    static void reset();  // drops file values and overrides
};

}  // namespace rt

/*
 * Keeps named text settings in one map and resolves each on reading, strongest source first: a
 * value set by the program, the environment variable, the settings file, then the declared
 * default. Each source has its own field, so a stronger one hides a weaker one without erasing it.
 * The default file is loaded at the first get, and only declared keys are accepted from it, so
 * declarations must come before that.
 */
#include "runtime/core/AppSettings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "runtime/core/AppIdentity.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {
struct Setting {
    std::string defaultValue;
    std::string environmentVariable;
    // Optional, so that an empty value in the file still counts as given.
    std::optional<std::string> fromFile;
    std::optional<std::string> overridden;
};

std::map<std::string, Setting, std::less<>>& settings() {
    static std::map<std::string, Setting, std::less<>> all;
    return all;
}

bool fileLoaded = false;

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

void loadDefaultFileOnce() {
    if (fileLoaded) return;
    // Set before the attempt, so an unreadable file is reported once and not at every get.
    fileLoaded = true;
    if (const char* path = AppIdentity::current().environment("SETTINGS_FILE"); path && *path) AppSettings::loadFile(path);
}
}  // namespace

void AppSettings::declare(std::string key, std::string defaultValue, std::string environmentVariable) {
    // Declaring a key again replaces its default and variable but keeps file and set values.
    auto& s = settings()[std::move(key)];
    s.defaultValue = std::move(defaultValue);
    s.environmentVariable = std::move(environmentVariable);
}

std::string AppSettings::get(std::string_view key) {
    loadDefaultFileOnce();
    auto it = settings().find(key);
    if (it == settings().end()) {
        Log::error("AppSettings: no setting named " + std::string(key));
        return {};
    }
    const Setting& s = it->second;
    if (s.overridden) return *s.overridden;
    if (!s.environmentVariable.empty()) {
        // A variable that exists but is empty still wins.
        if (const char* v = std::getenv(s.environmentVariable.c_str())) return v;
    }
    return s.fromFile ? *s.fromFile : s.defaultValue;
}

void AppSettings::set(std::string_view key, std::string value) {
    settings()[std::string(key)].overridden = std::move(value);
}

bool AppSettings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::error("AppSettings: cannot read " + path);
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A # starts a comment anywhere in the line, so values cannot contain one.
        std::string content = trimmed(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        size_t eq = content.find('=');
        // A line without = gets an empty key and normally ends in the warning below.
        std::string key = eq == std::string::npos ? std::string() : trimmed(content.substr(0, eq));
        auto it = settings().find(key);
        if (it == settings().end()) {
            Log::warning("AppSettings: " + path + ":" + std::to_string(number) + ": unknown setting skipped");
            continue;
        }
        // Split at the first =, so "a = b=c" gives a the value "b=c".
        it->second.fromFile = trimmed(content.substr(eq + 1));
    }
    return true;
}

void AppSettings::reset() {
    for (auto& [key, s] : settings()) {
        s.fromFile.reset();
        s.overridden.reset();
    }
    // Declarations stay; the next get reads the default file again.
    fileLoaded = false;
}

}  // namespace rt

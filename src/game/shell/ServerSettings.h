#pragma once
// Downloads the maker's small settings file once per run and applies the entries it knows:
// "#"-separated entries of a key and a 32-bit integer joined by ":" (line breaks mean nothing,
// later entries win). The answer is outside input: it is capped, logged escaped and parsed
// strictly; nothing else is changed by it.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/Component.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Tracked.h"

namespace game {

class ServerSettings : public rt::Component {
public:
    static ServerSettings* Instance() { return instance.get(); }

    rt::Routine GetSettings();
    // Applies a settings text; returns how many entries had a valid integer value.
    static int ApplySettingsText(std::string_view text);
    // The whole trimmed text as a 32-bit signed decimal integer, sign allowed; else nothing.
    static bool ParseInt(std::string_view text, int& out);

    std::string url;     // set at creation from the operator's server address
    std::string iOSUrl;  // the same address; not used
    double timeoutSeconds = 5;

    static constexpr const char* kPath = "/chess/config/2023-05.txt";
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    static constexpr std::size_t kMaxLoggedChars = 2048;

    static inline rt::Ref<ServerSettings> instance;
    static inline bool hasSettingsBeenLoaded = false;

    void awake() override;
    void start() override;

private:
    rt::RoutineId routine_ = 0;
};

// Control characters as \n, \r, \t or \xHH, and at most `limit` characters, for log lines.
std::string escapedForLog(std::string_view text, std::size_t limit);

}  // namespace game

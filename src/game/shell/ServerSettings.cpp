/*
 * Fetches the settings text once, on the first start() that finds nothing loaded, and turns its
 * entries into static fields of other classes. start() runs GetSettings() as a routine, which
 * waits frame by frame for the answer and passes an acceptable body to ApplySettingsText(). A
 * failed download leaves hasSettingsBeenLoaded false, so the start() of a later instance tries
 * again.
 */
#include "game/shell/ServerSettings.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <vector>

#include "game/shell/GenericGameSettings.h"
#include "game/shell/OperatorSettings.h"
#include "game/shell/ScreenController.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Random.h"
#include "runtime/core/Singleton.h"
#include "runtime/net/HttpClient.h"

namespace game {

using rt::Log;

namespace {
bool registered = rt::ProcessReset::add([] {
    ServerSettings::instance.reset();
    ServerSettings::hasSettingsBeenLoaded = false;
});

std::string_view trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\f\v\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\f\v\r\n");
    return s.substr(b, e - b + 1);
}

// Returns one piece more than there are separators, empty ones included: "a##b" gives "a", "" and
// "b", and empty text gives one empty piece. The pieces are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (;;) {
        size_t at = s.find(separator, from);
        pieces.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}
}  // namespace

// The limit counts characters read, not written: a line break costs one but prints as two. Bytes
// from 0x80 up pass unchanged, and the unsigned conversion keeps them from comparing as negative
// and being taken for control characters.
std::string escapedForLog(std::string_view text, std::size_t limit) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < limit; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

void ServerSettings::awake() {
    // An instance that loses the claim stops here and gets no address.
    if (!rt::claimSingleton(*this, instance)) return;
    if (url.empty()) url = OperatorSettings::serverUrl() + kPath;
    if (iOSUrl.empty()) iOSUrl = url;
}

void ServerSettings::start() {
    Log::info(std::string("ServerSettings::Start GetSettings hasSettingsBeenLoaded=") + (hasSettingsBeenLoaded ? "True" : "False"));
    if (hasSettingsBeenLoaded) return;
    if (routine_) stopRoutine(routine_);
    routine_ = startRoutine(GetSettings());
}

rt::Routine ServerSettings::GetSettings() {
    Log::info("ServerSettings::GetSettings");
    rt::HttpRequest request;
    // The changing query number makes a cached copy of an earlier answer less likely to be served.
    request.url = url + "?" + std::to_string(rt::Random::range(0, 999));
    request.headers = {{"Accept", "*/*"}, {"User-Agent", OperatorSettings::userAgent()}};
    request.timeoutSeconds = timeoutSeconds;
    auto call = rt::HttpClient::instance().get(request);
    while (!call->done()) co_await rt::NextFrame{};
    const rt::HttpResponse& r = call->response();
    if (r.failed()) {
        Log::error("GetSettings error " + (r.networkError ? r.error : "HTTP " + std::to_string(r.status)));
        co_return;
    }
    // An oversized answer is dropped whole, because cutting it could shorten the last number, such
    // as 66 to 6, and still parse.
    if (r.body.size() > kMaxBodyBytes) {
        Log::error("GetSettings error the answer has " + std::to_string(r.body.size()) + " bytes, more than " +
                   std::to_string(kMaxBodyBytes) + "; nothing applied");
        co_return;
    }
    ApplySettingsText(r.body);
}

// Leaves out untouched on failure. from_chars does not accept a leading plus, so one is removed
// first and "++5" is refused. The end check rejects "12x", and 3000000000 fails as out of range.
bool ServerSettings::ParseInt(std::string_view text, int& out) {
    std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return false;
    int value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc() || end != t.data() + t.size()) return false;
    out = value;
    return true;
}

// For "show_interstitial_when_starting_round:1#delay_between_interstitials_in_seconds: 90" this
// finds two entries, switches the first setting on, sets the delay to 90 and returns 2.
int ServerSettings::ApplySettingsText(std::string_view text) {
    Log::info("CONFIG:" + escapedForLog(text, kMaxLoggedChars));
    std::string joined;
    joined.reserve(text.size());
    for (char c : text) {
        // Breaks are removed before splitting, so a value broken across lines is rejoined: "6", a
        // break and "6" read as 66. Only "#" ends an entry.
        if (c != '\r' && c != '\n') joined += c;
    }
    auto entries = split(joined, '#');
    Log::info("num of lines= " + std::to_string(entries.size()));
    int applied = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto pieces = split(entries[i], ':');
        // Skips blank entries, such as the one after a closing "#", and entries with no colon or
        // more than one.
        if (pieces.size() != 2) continue;
        std::string key(trimmed(pieces[0]));
        std::string value = escapedForLog(pieces[1], 64);
        Log::info("parsedLine " + std::to_string(i) + "=" + escapedForLog(key, 64) + ":" + value);
        int parsed = 0;
        if (!ParseInt(pieces[1], parsed)) {
            Log::info("ServerSettings Attempted ParseInt of " + value + " failed. - parsedLine.Length " +
                      std::to_string(pieces.size()));
            Log::info("Trying to parse as string");
            continue;
        }
        // Any valid integer counts, even under an unknown key, so one such entry is enough to stop
        // later downloads in this run.
        hasSettingsBeenLoaded = true;
        ++applied;
        if (key == "show_interstitial_when_starting_round") {
            // Only 1 switches this on; 0, 2 or a negative number switches it off.
            GenericGameSettings::showInterstitialWhenStartingRound = parsed == 1;
            Log::info(std::string(", GenericGameSettings.showInterstitialWhenStartingRound = ") +
                      (GenericGameSettings::showInterstitialWhenStartingRound ? "True" : "False"));
        }
        if (key == "delay_between_interstitials_in_seconds") {
            ScreenController::delayPerInterstitialInSeconds = static_cast<float>(parsed);
            std::ostringstream s;
            s << ScreenController::delayPerInterstitialInSeconds;
            Log::info(", ScreenController.delayPerInterstitialInSeconds = " + s.str());
        }
    }
    return applied;
}

}  // namespace game

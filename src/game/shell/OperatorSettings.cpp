/*
 * Gives the rest of the game its configurable strings through rt::AppSettings. Each getter that
 * reads a key first calls declare, so callers need no setup step and no order of calls. The
 * advertisement ids come from one table, and their environment variable names are derived from the
 * keys, so a new row needs no second name.
 */
#include "game/shell/OperatorSettings.h"

#include <cctype>

#include "runtime/core/AppSettings.h"

namespace game {

namespace {
struct AdDefault {
    const char* name;
    const char* value;
};

// Only the banner and the interstitial are set; an empty id switches its kind off.
constexpr AdDefault kAdDefaults[] = {
    {"AdMobAndroidAppId", "house-app~chess"},
    {"AdMobAndroidBannerId", "house/banner"},
    {"AdMobAndroidInterstitialId", "house/interstitial"},
    {"AdMobAndroidRewardedId", ""},
    {"AdMobAndroidRewardedInterstitialId", ""},
    {"AdMobAndroidAppOpenId", ""},
    {"AdMobIOSAppId", "house-app~chess-ios"},
    {"AdMobIOSBannerId", "house/banner-ios"},
    {"AdMobIOSInterstitialId", "house/interstitial-ios"},
    {"AdMobIOSRewardedId", ""},
    {"AdMobIOSRewardedInterstitialId", ""},
    {"AdMobIOSAppOpenId", ""},
};

// "AdMobAndroidBannerId" -> "CHESS_AD_MOB_ANDROID_BANNER_ID"
std::string environmentName(const std::string& name) {
    std::string out = "CHESS_";
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool wordStart = i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
                         (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                          (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])) &&
                           std::isupper(static_cast<unsigned char>(name[i - 1]))));
        if (wordStart) out += '_';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// Lets callers append a path that begins with '/' without doubling it. Repeated slashes all go,
// and a string of nothing but slashes becomes empty.
std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}
}  // namespace

void OperatorSettings::declare() {
    rt::AppSettings::declare("serverUrl", kDefaultServerUrl, "CHESS_SERVER_URL");
    rt::AppSettings::declare("website", "https://zuchess.example", "CHESS_WEBSITE");
    rt::AppSettings::declare("applicationId", "com.zugames.chess", "CHESS_APPLICATION_ID");
    rt::AppSettings::declare("userAgent", "ZuChess/0.1", "CHESS_USER_AGENT");
    for (const auto& d : kAdDefaults) rt::AppSettings::declare(d.name, d.value, environmentName(d.name));
}

std::string OperatorSettings::serverUrl() {
    declare();
    return withoutTrailingSlash(rt::AppSettings::get("serverUrl"));
}

std::string OperatorSettings::website() {
    declare();
    return rt::AppSettings::get("website");
}

std::string OperatorSettings::applicationId() {
    declare();
    return rt::AppSettings::get("applicationId");
}

// Built from the getter, so overriding the application id moves the store link with it.
std::string OperatorSettings::storePage() { return "market://details?id=" + applicationId(); }

std::string OperatorSettings::userAgent() {
    declare();
    return rt::AppSettings::get("userAgent");
}

std::string OperatorSettings::adSetting(const std::string& name) {
    declare();
    return rt::AppSettings::get(name);
}

}  // namespace game

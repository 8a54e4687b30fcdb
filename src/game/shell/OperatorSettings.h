#pragma once
// The operator's settings of the game (the maker's server, web site, store page, application
// id, User-Agent token and advertisement unit ids), declared once with their built-in defaults
// and the environment variables that override them (CHESS_SERVER_URL and the others below).
#include <string>

namespace game {

class OperatorSettings {
public:
    // Declares every key; safe to call more than once.
    static void declare();

    static std::string serverUrl();       // "serverUrl", CHESS_SERVER_URL, no trailing '/'
    static std::string website();         // "website", CHESS_WEBSITE
    static std::string applicationId();   // "applicationId", CHESS_APPLICATION_ID
    static std::string storePage();       // "market://details?id=" + applicationId
    static std::string userAgent();       // "userAgent", CHESS_USER_AGENT
    // The advertisement settings by their own names ("AdMobAndroidBannerId" ...), each
    // overridden by CHESS_ + the name in capitals with '_' between words.
    static std::string adSetting(const std::string& name);

    static constexpr const char* kDefaultServerUrl = "https://zuchess.example";
};

}  // namespace game

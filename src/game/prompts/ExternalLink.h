#pragma once
// Opens an address with the system's handler. Store addresses ("market://...") have no handler
// off the phone, so they open the same page of the store's web site; a failure to open is logged.
#include <string>
#include <string_view>

namespace game {

class ExternalLink {
public:
    static constexpr std::string_view kStoreScheme = "market://";
    static constexpr std::string_view kStoreWebsite = "https://play.google.com/store/apps/";

    // The address as this platform opens it.
    static std::string forThisPlatform(std::string_view url);
    static bool open(std::string_view url);
    // The maker's page in the store, and its web-site form on devices without the store.
    static std::string developerPage();
};

}  // namespace game

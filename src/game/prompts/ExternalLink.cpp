/*
 * Rewrites store addresses to their web form, opens the result through the platform and reports
 * whether that worked.
 */
#include "game/prompts/ExternalLink.h"

#include "game/shell/OperatorSettings.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/Log.h"
#include "runtime/platform/Platform.h"

namespace game {

std::string ExternalLink::forThisPlatform(std::string_view url) {
    if (!url.starts_with(kStoreScheme)) return std::string(url);
    // The nine characters of the scheme are cut off and the rest, query included, follows the web
    // prefix, which already ends in a slash.
    return std::string(kStoreWebsite) + std::string(url.substr(kStoreScheme.size()));
}

bool ExternalLink::open(std::string_view url) {
    const std::string address = forThisPlatform(url);
    if (rt::Platform::openUrl(address)) return true;
    rt::Log::warning("ExternalLink: could not open " + address);
    return false;
}

std::string ExternalLink::developerPage() {
    rt::AppSettings::declare("developerPage", "market://dev?id=zugames", "CHESS_DEVELOPER_PAGE");
    return rt::AppSettings::get("developerPage");
}

}  // namespace game

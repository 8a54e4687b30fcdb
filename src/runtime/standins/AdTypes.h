#pragma once
// What travels with the advertising stand-in's calls: requests with extras, errors, paid values,
// rewards, banner sizes and positions, the kinds of advertisement.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::ads {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
const char* kindName(AdKind kind);

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    void addExtra(std::string key, std::string value) { extras.emplace_back(std::move(key), std::move(value)); }
    // Empty when the extra is absent.
    std::string extra(std::string_view key) const;
    bool hasExtra(std::string_view key) const;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdSize {
    int width = 0;   // 0: the full screen width
    int height = 50;
    static AdSize smartBanner() { return {0, 50}; }
    static AdSize anchoredAdaptive(int width) { return {width, width > 720 ? 90 : 50}; }
};

enum class AdPosition { Top, Bottom, Custom };

}  // namespace rt::ads

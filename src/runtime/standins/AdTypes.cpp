/*
 * Names the kinds of advertisement for messages and looks up a request's extras by a linear scan.
 */
#include "runtime/standins/AdTypes.h"

namespace rt::ads {

const char* kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::RewardedInterstitial: return "rewarded interstitial";
        case AdKind::AppOpen: return "app open";
    }
    return "?";
}

// When a key was added twice, the scan returns the value added first, since addExtra appends
// without checking.
std::string AdRequest::extra(std::string_view key) const {
    for (auto& [k, v] : extras) {
        if (k == key) return v;
    }
    return {};
}

bool AdRequest::hasExtra(std::string_view key) const {
    for (auto& [k, v] : extras) {
        if (k == key) return true;
    }
    return false;
}

}  // namespace rt::ads

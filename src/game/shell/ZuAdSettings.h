#pragma once
// The advertisement application and unit ids, per platform, read from the operator's settings.
// An empty unit id switches its kind of advertisement off. The adapter uses the Android ids.
#include <string>

namespace game {

class ZuAdSettings {
public:
    static std::string AdMobAndroidAppId();
    static std::string AdMobAndroidBannerId();
    static std::string AdMobAndroidInterstitialId();
    static std::string AdMobAndroidRewardedId();
    static std::string AdMobAndroidRewardedInterstitialId();
    static std::string AdMobAndroidAppOpenId();
    static std::string AdMobIOSAppId();
    static std::string AdMobIOSBannerId();
    static std::string AdMobIOSInterstitialId();
    static std::string AdMobIOSRewardedId();
    static std::string AdMobIOSRewardedInterstitialId();
    static std::string AdMobIOSAppOpenId();
};

}  // namespace game

/*
 * Looks up each advertisement id in the operator's settings whenever it is asked for, keeping no
 * copy here, so what a caller gets is whatever OperatorSettings::adSetting() returns at that
 * moment.
 */
#include "game/shell/ZuAdSettings.h"

#include "game/shell/OperatorSettings.h"

namespace game {

// In every getter the key repeats the method's own name as text. The compiler does not tie the two
// together, so renaming a method leaves its key, and the setting it reads, as they were.
std::string ZuAdSettings::AdMobAndroidAppId() { return OperatorSettings::adSetting("AdMobAndroidAppId"); }
std::string ZuAdSettings::AdMobAndroidBannerId() { return OperatorSettings::adSetting("AdMobAndroidBannerId"); }
std::string ZuAdSettings::AdMobAndroidInterstitialId() { return OperatorSettings::adSetting("AdMobAndroidInterstitialId"); }
std::string ZuAdSettings::AdMobAndroidRewardedId() { return OperatorSettings::adSetting("AdMobAndroidRewardedId"); }
std::string ZuAdSettings::AdMobAndroidRewardedInterstitialId() { return OperatorSettings::adSetting("AdMobAndroidRewardedInterstitialId"); }
std::string ZuAdSettings::AdMobAndroidAppOpenId() { return OperatorSettings::adSetting("AdMobAndroidAppOpenId"); }
// The iOS ids have keys of their own, and none falls back to its Android counterpart here.
std::string ZuAdSettings::AdMobIOSAppId() { return OperatorSettings::adSetting("AdMobIOSAppId"); }
std::string ZuAdSettings::AdMobIOSBannerId() { return OperatorSettings::adSetting("AdMobIOSBannerId"); }
std::string ZuAdSettings::AdMobIOSInterstitialId() { return OperatorSettings::adSetting("AdMobIOSInterstitialId"); }
std::string ZuAdSettings::AdMobIOSRewardedId() { return OperatorSettings::adSetting("AdMobIOSRewardedId"); }
std::string ZuAdSettings::AdMobIOSRewardedInterstitialId() { return OperatorSettings::adSetting("AdMobIOSRewardedInterstitialId"); }
std::string ZuAdSettings::AdMobIOSAppOpenId() { return OperatorSettings::adSetting("AdMobIOSAppOpenId"); }

}  // namespace game

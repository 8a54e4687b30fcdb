#pragma once
// The adapter of a second advertising network the game does not use: every operation does
// nothing and no interstitial is ever loaded.
namespace game {

class SecondNetworkAdapter {
public:
    static void Initialize() {}
    static void ShowBannerAd() {}
    static void HideBannerAd() {}
    static void CreateFullscreen() {}
    static bool IsFullscreenLoaded() { return false; }
    static bool ShowFullscreen() { return false; }
};

}  // namespace game

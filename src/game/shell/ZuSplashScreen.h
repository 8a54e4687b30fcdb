#pragma once
// The persistent splash cover that can hide the screen during advertising transitions.
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Tracked.h"

namespace game {

class ZuSplashScreen : public rt::Component {
public:
    static ZuSplashScreen* GetInstance() { return instance.get(); }
    void ShowSplashScreen();
    void HideSplashScreen();

    rt::GameObject* screen = nullptr;

    static inline rt::Ref<ZuSplashScreen> instance;
    static inline double startupTime = 0;  // UTC
    static inline double MIN_SECONDS_BEFORE_SPLASH_SCREEN_IS_SHOWN = 3;

    void awake() override;
};

}  // namespace game

/*
 * Keeps one splash cover alive across scene loads, hidden until ShowSplashScreen() is called late
 * enough after creation.
 */
#include "game/shell/ZuSplashScreen.h"

#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/WallClock.h"

namespace game {

namespace {
bool registered = rt::ProcessReset::add([] {
    ZuSplashScreen::instance.reset();
    ZuSplashScreen::startupTime = 0;
});
}

void ZuSplashScreen::awake() {
    // A second copy goes before it can touch startupTime, so the waiting period still counts from
    // the first one.
    if (instance && instance.get() != this) {
        gameObject().destroyImmediate();
        return;
    }
    startupTime = rt::WallClock::utcNow();
    instance = rt::Ref<ZuSplashScreen>(this);
    if (screen) screen->setActive(false);
    gameObject().dontDestroyOnLoad();
}

void ZuSplashScreen::ShowSplashScreen() {
    // With the default of 3 seconds, a call 2.9 seconds after creation does nothing.
    if (rt::WallClock::utcNow() - startupTime < MIN_SECONDS_BEFORE_SPLASH_SCREEN_IS_SHOWN || !screen) return;
    rt::Log::info("ZuSplashScreen::ShowSplashScreen -> showing");
    screen->setActive(true);
}

void ZuSplashScreen::HideSplashScreen() {
    rt::Log::info("ZuSplashScreen::HideSplashScreen");
    if (screen) screen->setActive(false);
}

}  // namespace game

#pragma once
// A fresh run of the shell: process-wide state reset, the wall clock fixed, the stand-in SDK
// answering every load after 0.5 s, and the advertising objects of a scene in place.
#include <thread>

#include "HeadlessTest.h"
#include "game/shell/AdMobController.h"
#include "game/shell/AdMobListener.h"
#include "game/shell/InterstitialAdListener.h"
#include "game/shell/InterstitialWaitCanvas.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Random.h"
#include "runtime/core/WallClock.h"
#include "runtime/standins/FullScreenAd.h"
#include "runtime/standins/MobileAds.h"
#include "runtime/store/PreferenceStore.h"

namespace game::test {

class ShellFixture : public HeadlessTest {
protected:
    static constexpr double kNow = 1.7e9;  // 2023-11-14

    ShellFixture() {
        rt::ProcessReset::resetAll();
        rt::ads::MobileAds::settings() = {};
        rt::Random::seed(1);
        rt::WallClock::set(kNow);
        rt::WallClock::setLocalOffset(3600);
    }
    ~ShellFixture() override {
        rt::ProcessReset::resetAll();
        rt::WallClock::followSystem();
    }

    // The adapter's objects as a scene holds them.
    void addAdObjects() {
        rt::Engine::ConstructionBatch batch;
        rt::GameObject& ads = scene().createObject("AdsController");
        ads.addComponent<AdMobController>();
        ads.addComponent<AdMobListener>();
        listener = &ads.addComponent<InterstitialAdListener>();
        rt::GameObject& overlay = scene().createObject("InterstitialWaitCanvas", &ads.transform());
        InterstitialWaitCanvas::build(overlay);
    }

    // Long enough for the stand-in to answer and the answer to be delivered.
    void answer() { runSeconds(rt::ads::MobileAds::settings().latencySeconds + 0.1); }

    size_t requestsOf(rt::ads::AdKind kind) const {
        size_t n = 0;
        for (auto& r : rt::ads::MobileAds::requests()) n += r.kind == kind ? 1 : 0;
        return n;
    }

    void closeShownCard() {
        runSeconds(rt::ads::MobileAds::settings().closeDelaySeconds + 0.1);
        auto ad = rt::ads::FullScreenAd::onScreen();
        ASSERT_TRUE(ad);
        ASSERT_TRUE(ad->close());
        frames(3);
    }

    InterstitialAdListener* listener = nullptr;
};

}  // namespace game::test

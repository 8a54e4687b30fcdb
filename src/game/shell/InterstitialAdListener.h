#pragma once
// Relays the close of an interstitial, on its own next frame, to a handler object (the loading
// scene) as "OnInterstitialClosedSignalFromListener", and may preload the next interstitial.
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Tracked.h"

namespace game {

class InterstitialAdListener : public rt::Component {
public:
    virtual void OnInterstitialClosed();

    rt::Ref<rt::GameObject> handler;
    bool isSignalReceived = false;
    bool shouldLoadInterstitialWhenClosed = false;

    static inline rt::Ref<InterstitialAdListener> instance;

    void awake() override;
    void update() override;
};

}  // namespace game

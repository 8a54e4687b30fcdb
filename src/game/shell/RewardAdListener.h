#pragma once
// Base of components that want to hear about rewarded advertisements; every operation does
// nothing here.
#include "runtime/core/Component.h"

namespace game {

class RewardAdListener : public rt::Component {
public:
    virtual void OnRewardVideoCompleted() {}
    virtual void OnRewardVideoClosed() {}
    virtual void OnRewardVideoIncomplete() {}
    virtual void OnRewardVideoFailedToShow() {}
    virtual void OnRewardAdNotAvailable() {}
    virtual void OnRewardAdLoaded() {}
};

}  // namespace game

#pragma once
// A persistent marker of the advertising objects: the first instance survives scene changes,
// later ones are destroyed.
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class AdsController : public rt::Component {
public:
    static inline rt::Ref<AdsController> instance;
    void awake() override;
};

}  // namespace game

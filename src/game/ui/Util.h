#pragma once
// The touch-mode flag: set by a touch click, cleared by this component when a direction
// key goes down or a stick is pushed. While it is set keyboard navigation stays off.
#include "runtime/core/Component.h"

namespace game {

class Util : public rt::Component {
public:
    // A stick pushed beyond this, either way, counts as leaving touch mode; less is drift.
    static constexpr float kAxisDeadZone = 0.5f;

    static inline bool isTouchDetected = false;

    // An Amazon device, whose store is not the one the store addresses lead to.
    static bool IsKindle();

    void update() override;
};

}  // namespace game

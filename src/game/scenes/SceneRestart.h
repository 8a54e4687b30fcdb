#pragma once
// Loads the board scene again as soon as it is created: what leaving the board
// leads to while the game has no title scene.
#include "runtime/core/Component.h"

namespace game {

class SceneRestart : public rt::Component {
public:
    void awake() override;
};

}  // namespace game

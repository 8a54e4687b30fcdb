#pragma once
// The "options" scene: who plays each side, the difficulty, the board and pieces sets,
// the results per difficulty, and Continue to start the board with them.
#include "runtime/core/SceneManager.h"

namespace rt {
class Scene;
}

namespace game {

class OptionsScene {
public:
    static constexpr const char* kName = "options";
    static void build(rt::Scene& scene);
};

}  // namespace game

#pragma once
// The title scene, "TitleScene": the title, options and help screens that slide sideways, the
// statistics popup, the hub's dialogs, the rate prompt's scheduler and the policy link, under
// the scene controller that shows the banner.
#include "runtime/core/SceneManager.h"

namespace rt {
class Scene;
}

namespace game {

class TitleScene {
public:
    static constexpr const char* kName = "TitleScene";
    static constexpr int kScreenTransitionMilliseconds = 350;

    static void build(rt::Scene& scene);
    static void registerIn(rt::SceneManager& scenes);
};

}  // namespace game

#pragma once
// "LoadingScene": a progress bar while the next scene loads, and maybe an interstitial.
namespace rt {
class Scene;
class SceneManager;
}

namespace game {

class LoadingScene {
public:
    static constexpr const char* kName = "LoadingScene";

    static void build(rt::Scene& scene);
    static void registerIn(rt::SceneManager& scenes);
};

}  // namespace game

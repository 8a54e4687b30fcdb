#pragma once
// "FirstScene", where the program starts: the splash, the consent question on the first run,
// then the menus.
namespace rt {
class Scene;
class SceneManager;
}

namespace game {

class FirstScene {
public:
    static constexpr const char* kName = "FirstScene";

    static void build(rt::Scene& scene);
    static void registerIn(rt::SceneManager& scenes);
};

}  // namespace game

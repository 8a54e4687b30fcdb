#pragma once
// Scenes by name: each is registered with a builder that makes its objects. Loading replaces the
// active scene at the end of the frame; objects kept across loads live in a persistent scene.
// Reached as SceneManager::current() (the running engine's).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/SceneLoad.h"

namespace rt {

class Scene;
class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& current();

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;

    // False (logged, nothing changes) for a name that is not registered.
    bool load(std::string_view name);
    // None (logged) for a name that is not registered. Loads run one after another.
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name);

    Scene& activeScene() { return *active_; }
    const Scene& activeScene() const { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    const Scene& persistentScene() const { return *persistent_; }

    // Called with the scene's name after its objects are gone.
    int addSceneUnloadedListener(std::function<void(const std::string&)> listener);
    void removeSceneUnloadedListener(int id);

    // --- Used by the runtime ---
    void keepAcrossLoads(GameObject& root);
    void finishFrame();        // applies a requested load, advances background loads
    void releaseRetired();     // frees the scene replaced this frame
    void unloadAll();          // at shutdown

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    const Entry* entry(std::string_view name) const;
    void switchTo(const Entry& e);

    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace rt

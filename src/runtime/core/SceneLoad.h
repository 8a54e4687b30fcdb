#pragma once
// A scene load in the background. Progress climbs frame by frame to 0.9 and holds there while
// activation is held back; once allowed, the scene replaces the active one at the end of that
// frame and progress reads 1.
#include <string>

namespace rt {

class SceneLoad {
public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    static constexpr float kProgressPerFrame = 0.15f;
    static constexpr float kHeldProgress = 0.9f;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace rt

#pragma once
// The first scene's controller: it waits until the player has a consent choice on record
// (asking for one if needed, and going on once no consent dialog is left to answer), starts
// the advertisement preloads, and after 20 more frames (and at least 1 s) loads the menu scene.
#include <memory>

#include "game/shell/ScreenController.h"
#include "runtime/core/Routine.h"

namespace rt {
class Image;
class SceneLoad;
class Slider;
}

namespace game {

class FirstScreenController : public ScreenController {
public:
    rt::Routine CheckGDPR();
    rt::Routine LoadNextScene();
    void OnGDPRChanged(const std::string& choice) override;

    int counter = 20;
    bool awaitingGDPRChoice = false;
    rt::Slider* progressBar = nullptr;
    rt::Image* progressImage = nullptr;
    std::shared_ptr<rt::SceneLoad> async;
    int afterLoadCountdown = 10;
    double startTimeSeconds = 0;  // game clock
    bool isGDPRPrompted = false;

    void start() override;
    void update() override;

protected:
    bool isFirstScene() const override { return true; }

private:
    bool loadStarted_ = false;
};

}  // namespace game

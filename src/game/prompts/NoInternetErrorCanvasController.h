#pragma once
// The notice that the page could not be loaded for want of a connection: an overlay made from
// its resource, at most one at a time, laid out like the consent dialog (a 600 x 800 reference
// whose width-or-height match follows the safe area's shape). It has a close button, and the
// back key closes it too.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class Canvas;
}

namespace game {

class NoInternetErrorCanvasController : public rt::Component {
public:
    static constexpr const char* kResourceName = "NoInternetErrorCanvasController";

    rt::Canvas* canvasScaler = nullptr;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    float referenceWidth = 600;
    float referenceHeight = 800;
    float veryWideAspect = 2.823529f, wideAspect = 1.153846f, tallAspect = 0.7532895f, veryTallAspect = 0.3436911f,
          veryVeryTallAspect = 0.3436911f;
    float veryWideMatch = 0.972f, wideMatch = 0.839f, squareishMatch = 0.763f, tallMatch = 0.234f,
          veryTallMatch = 0.114f;
    float currentAspectRatio = 0;
    std::string currentAspectRatioStr;
    int adjustCountdown = 3;

    static inline rt::Ref<NoInternetErrorCanvasController> instance;

    // The live notice, made when there is none.
    static NoInternetErrorCanvasController* CreateInstance();
    static void StaticInitiateSelfDestruct();
    void SelfDestruct();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void adjustLayout();
};

}  // namespace game

#pragma once
// The computer opponent as a component of the board's object, with the game's
// thinking indicator and load bar. Scene updates happen on the main loop only:
// a search on a worker thread is shown by the frame hook, which follows the
// engine's finished flag and shows every search for at least one frame, however
// quickly the worker ends it.
#include <atomic>
#include <thread>

#include "chess/ai/cgEngine.h"
#include "runtime/core/Component.h"

namespace rt {
class GameObject;
}

namespace game {

class cgEngineOrv : public rt::Component, public chess::cgEngine {
public:
    static constexpr int kWeakDepth = 3;
    static constexpr int kStrongDepth = 4;

    cgEngineOrv();

    // Indicator shown, load bar emptied.
    void ShowEngineMoveIndicator();
    void TurnOffEngineMoveIndicator();

    rt::GameObject* engineMoveIndicator = nullptr;  // shown while the engine thinks
    rt::GameObject* engineLoadBar = nullptr;        // horizontal scale shows progress

    void update() override;

protected:
    chess::AnalysisRoutine _startAnalysis(ProgressCallback progressCallback, bool isEngineVsEngine) override;
    void _analysisComplete() override;

private:
    bool onMainLoop() const { return std::this_thread::get_id() == mainThread_; }

    std::thread::id mainThread_;
    bool indicatorShown_ = false;
    std::atomic<int> searchesStarted_{0};
    int searchesShown_ = 0;
};

}  // namespace game

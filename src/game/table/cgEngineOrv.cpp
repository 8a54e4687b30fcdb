/*
 * Counts searches as they start and keeps the thinking indicator in step with them. A search
 * started on the main loop shows the indicator at once; one started on another thread just raises
 * the atomic count, which the next update compares with the last count shown. Completion is split
 * the same way: off the main loop, hiding is left to update.
 */
#include "game/table/cgEngineOrv.h"

#include <utility>

#include "runtime/core/GameObject.h"

namespace game {

// The constructing thread is taken as the main loop, so the component has to be created there.
cgEngineOrv::cgEngineOrv() : chess::cgEngine(kWeakDepth, kStrongDepth), mainThread_(std::this_thread::get_id()) {}

void cgEngineOrv::update() {
    const int started = searchesStarted_.load();
    if (started != searchesShown_) {
        searchesShown_ = started;
        ShowEngineMoveIndicator();
        return;
    }
    // Equal flags mean the display lags behind: finished while shown turns it off, unfinished
    // while hidden turns it on.
    if (finished == indicatorShown_) finished ? TurnOffEngineMoveIndicator() : ShowEngineMoveIndicator();
}

void cgEngineOrv::ShowEngineMoveIndicator() {
    indicatorShown_ = true;
    if (engineMoveIndicator) engineMoveIndicator->setActive(true);
    if (!engineLoadBar) return;
    const float height = engineMoveIndicator ? engineMoveIndicator->transform().localScale().y
                                             : engineLoadBar->transform().localScale().y;
    engineLoadBar->transform().setLocalScale({0, height, 1});
}

void cgEngineOrv::TurnOffEngineMoveIndicator() {
    indicatorShown_ = false;
    if (engineMoveIndicator) engineMoveIndicator->setActive(false);
}

chess::AnalysisRoutine cgEngineOrv::_startAnalysis(ProgressCallback progressCallback, bool) {
    const int started = ++searchesStarted_;
    if (onMainLoop()) {
        searchesShown_ = started;
        ShowEngineMoveIndicator();
    }
    return chess::cgEngine::_startAnalysis(std::move(progressCallback), false);
}

void cgEngineOrv::_analysisComplete() {
    if (onMainLoop()) TurnOffEngineMoveIndicator();
    chess::cgEngine::_analysisComplete();
}

}  // namespace game

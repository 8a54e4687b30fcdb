/*
 * Runs one frame as a fixed sequence of steps over the engine, the backend and the process-wide
 * services, each step relying on what the earlier ones left behind.
 */
#include "runtime/backends/FrameLoop.h"

#include "runtime/backends/Backend.h"
#include "runtime/core/Engine.h"
#include "runtime/gfx/PointerRouter.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/gfx/SceneRenderer.h"
#include "runtime/gfx/Tween.h"
#include "runtime/net/HttpClient.h"
#include "runtime/platform/Worker.h"
#include "runtime/store/PreferenceStore.h"

namespace rt {

void FrameLoop::runFrame(double realSeconds) {
    pollInput();
    advanceClocks(realSeconds);
    runDueWork();
    updateComponents();
    draw();
    present();
    finishFrame();
}

void FrameLoop::pollInput() {
    // Clears the last frame's edges; after the backend's poll it would wipe the new ones.
    engine_.input().beginFrame();
    backend_.pollInput();
}

void FrameLoop::advanceClocks(double realSeconds) { engine_.advanceClocks(realSeconds); }

void FrameLoop::runDueWork() {
    HttpClient::instance().deliverCompleted();
    Worker::deliverReports();
    engine_.runTimedCalls();
    engine_.runRoutines();
}

void FrameLoop::updateComponents() {
    // Pointer events are delivered first, so component updates see their effects in the same
    // frame.
    PointerRouter::current().route();
    engine_.startAndUpdateComponents();
    Tweens::current().step();
}

void FrameLoop::draw() {
    // A frame without a renderer skips drawing, yet present() and finishFrame() still run.
    if (Renderer* r = backend_.renderer()) SceneRenderer::current().draw(*r);
}

void FrameLoop::present() { backend_.present(); }

void FrameLoop::finishFrame() {
    engine_.finishFrame();
    // Uses real time, independent of the game clock.
    PreferenceStore::instance().update(Time::realtimeSinceStartup());
}

}  // namespace rt

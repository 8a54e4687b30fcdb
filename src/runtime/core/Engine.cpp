/*
 * Runs the life of components: it wakes them, starts and updates them each frame, and destroys
 * objects at the frame's end. Hooks may create, disable or destroy things, so the loops work on
 * snapshots and test each component again before calling it. New components pass through wake,
 * which queues them while a ConstructionBatch is open. Destroyed objects wait in graveyard_ until
 * finishFrame, which keeps raw pointers usable during the frame.
 */
#include "runtime/core/Engine.h"

#include <cstdlib>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace rt {

namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine() {
    if (gCurrent) {
        Log::error("a second engine was created while one runs");
        std::abort();
    }
    gCurrent = this;
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes go first, while services still exist and gCurrent is set, because destroying objects
    // calls Engine::current().
    scenes_->unloadAll();
    graveyard_.clear();
    scenes_->releaseRetired();
    // Reverse order of creation. If the constructor of service T asks for U, U is listed first, so
    // T is destroyed while U still exists.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_[*it].reset();
    scenes_.reset();
    gCurrent = nullptr;
}

Engine& Engine::current() {
    if (!gCurrent) {
        Log::error("no engine is running");
        std::abort();
    }
    return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

void Engine::advanceClocks(double realSeconds) { time_.advance(realSeconds); }

void Engine::runTimedCalls() { timedCalls_.run(); }

void Engine::runRoutines() { routines_.run(); }

void Engine::startAndUpdateComponents() {
    // Components added by the hooks below are not in this snapshot and wait for the next frame.
    collectLiveComponents(frameComponents_);
    for (Component* c : frameComponents_) {
        if (c->isAlive() && c->enableHookCalled_ && !c->started_) {
            // Set before the call, so start is not repeated even if it throws.
            c->started_ = true;
            callHook(*c, "start", [&] { c->start(); });
        }
    }
    // A second pass, so that every start of this frame comes before the first update. A component
    // enabled too late for its start above is also skipped here.
    for (Component* c : frameComponents_) {
        if (c->isAlive() && c->enableHookCalled_ && c->started_) {
            callHook(*c, "update", [&] { c->update(); });
        }
    }
}

void Engine::finishFrame() {
    // Taken out of the member first: a destroy() called by a hook during this loop goes into the
    // emptied list and is handled at the end of the next frame.
    auto doomed = std::move(toDestroy_);
    toDestroy_.clear();
    for (auto& r : doomed) {
        if (GameObject* o = r.get()) o->destroyImmediate();
    }
    scenes_->finishFrame();
    graveyard_.clear();
    scenes_->releaseRetired();
}

// A hook may itself raise an application event (moving to the background), so each event
// works on its own list.
void Engine::sendApplicationPause(bool paused) {
    forEachAwakeComponent("onApplicationPause", [&](Component& c) { c.onApplicationPause(paused); });
}

void Engine::sendApplicationFocus(bool focused) {
    forEachAwakeComponent("onApplicationFocus", [&](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::sendApplicationQuit() {
    forEachAwakeComponent("onApplicationQuit", [&](Component& c) { c.onApplicationQuit(); });
}

template <class F>
void Engine::forEachAwakeComponent(const char* hook, F&& f) {
    std::vector<Component*> all;
    collectLiveComponents(all);
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs) {
        Component* c = r.get();
        // Tested just before the call, since an earlier hook may have destroyed or disabled this
        // component.
        if (c && c->awakened_ && c->isActiveAndEnabled()) callHook(*c, hook, [&] { f(*c); });
    }
}

Engine::ConstructionBatch::ConstructionBatch() { ++Engine::current().batchDepth_; }

// The outermost batch wakes everything queued, including what those awake hooks make.
Engine::ConstructionBatch::~ConstructionBatch() {
    Engine& e = Engine::current();
    if (e.batchDepth_ > 1) {
        --e.batchDepth_;
        return;
    }
    // By index, because awake hooks may append to the list while it is walked.
    for (size_t i = 0; i < e.waiting_.size(); ++i) {
        Component* c = e.waiting_[i].get();
        if (!c) continue;
        // The depth drops from 1 to 0 so that wake runs the hooks instead of queueing the
        // component again. A batch opened inside such a hook becomes outermost and drains the same
        // list; the flags in wake prevent repeated calls.
        --e.batchDepth_;
        e.wake(*c);
        ++e.batchDepth_;
    }
    e.waiting_.clear();
    --e.batchDepth_;
}

void Engine::wake(Component& c) {
    if (!c.isAlive() || !c.owner_->activeInHierarchy()) return;
    if (batchDepth_ > 0) {
        waiting_.emplace_back(&c);
        return;
    }
    // awake runs once, even for a disabled component; only onEnable depends on enabled_.
    if (!c.awakened_) {
        c.awakened_ = true;
        callHook(c, "awake", [&] { c.awake(); });
    }
    // Everything is tested again because awake may have destroyed, disabled or deactivated the
    // component, or already caused its onEnable.
    if (c.isAlive() && c.enabled_ && !c.enableHookCalled_ && c.owner_->activeInHierarchy()) {
        c.enableHookCalled_ = true;
        callHook(c, "onEnable", [&] { c.onEnable(); });
    }
}

// Handles this object alone; callers walk the children. enabled_ stays as it is, so reactivation
// brings onEnable back, and timed calls are not cancelled here.
void Engine::objectBecameInactive(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        routines_.stopAll(&c);
        if (c.enableHookCalled_) {
            c.enableHookCalled_ = false;
            callHook(c, "onDisable", [&] { c.onDisable(); });
        }
    }
}

void Engine::scheduleDestroy(GameObject& o) { toDestroy_.emplace_back(&o); }

void Engine::bury(std::unique_ptr<GameObject> o) { graveyard_.push_back(std::move(o)); }

void Engine::collectLiveComponents(std::vector<Component*>& out) const {
    out.clear();
    for (const Scene* s : {&scenes_->activeScene(), &scenes_->persistentScene()}) {
        for (auto& o : s->objects()) {
            for (auto& c : o->components()) out.push_back(c.get());
        }
    }
}

void Engine::logHookFailure(const Component& c, const char* hook, const char* what) {
    Log::error("exception in " + c.gameObject().name() + "." + hook + ": " + what);
}

}  // namespace rt

#pragma once
// The running engine: clocks, input, screen, scenes, timed calls and routines, and the core steps
// of a frame. One engine exists at a time; static facades (Time, Input, Screen, SceneManager)
// read the current one. The backends' frame loop calls the steps in order.
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/core/Routine.h"
#include "runtime/core/RoutineRunner.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Screen.h"
#include "runtime/core/Time.h"
#include "runtime/core/TimedCalls.h"
#include "runtime/core/Tracked.h"

namespace rt {

class Component;
class GameObject;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Time& time() { return time_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    SceneManager& scenes() { return *scenes_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    RoutineRunner& routines() { return routines_; }

    // A per-engine system of a higher layer (tweens, drawing), made on first use.
    template <class T>
    T& service();

    // --- Core steps of a frame, in this order ---
    void advanceClocks(double realSeconds);
    void runTimedCalls();
    void runRoutines();
    void startAndUpdateComponents();
    void finishFrame();  // end-of-frame destruction, scene switches

    // --- Application events, to every live component ---
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

    // Components made while a batch is open (a scene build, an instantiation) wake together when
    // it closes, so that awake sees the whole new hierarchy with its fields set.
    class ConstructionBatch {
    public:
        ConstructionBatch();
        ~ConstructionBatch();
        ConstructionBatch(const ConstructionBatch&) = delete;
        ConstructionBatch& operator=(const ConstructionBatch&) = delete;
    };

    // Runs a component hook; an exception is logged and goes no further.
    template <class F>
    static void callHook(const Component& c, const char* hook, F&& f);

    // --- Used by GameObject and Component ---
    void wake(Component& c);
    void objectBecameInactive(GameObject& o);
    void scheduleDestroy(GameObject& o);
    void bury(std::unique_ptr<GameObject> o);
    void collectLiveComponents(std::vector<Component*>& out) const;

private:
    template <class F>
    void forEachAwakeComponent(const char* hook, F&& f);
    static void logHookFailure(const Component& c, const char* hook, const char* what);

    Time time_;
    Input input_;
    Screen screen_;
    TimedCalls timedCalls_;
    RoutineRunner routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;
    int batchDepth_ = 0;
    std::vector<Ref<Component>> waiting_;
    std::vector<Ref<GameObject>> toDestroy_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<Component*> frameComponents_;
};

template <class T>
T& Engine::service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
        it = services_.emplace(key, std::make_shared<T>()).first;
        serviceOrder_.push_back(key);
    }
    return *static_cast<T*>(it->second.get());
}

template <class F>
void Engine::callHook(const Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logHookFailure(c, hook, e.what());
    } catch (...) {
        logHookFailure(c, hook, "unknown exception");
    }
}

}  // namespace rt

#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the hooks:
// awake when created (with the whole new hierarchy in place), start before the first update,
// update every frame while active and enabled, onEnable/onDisable, the pointer hooks when a
// touch lands on the object's collider or interface element, the application hooks, onDestroy.
// A component names its operations with on(name, ...); they serve both messages by name and
// timed calls (invoke).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/MessageValue.h"
#include "runtime/core/PointerEvent.h"
#include "runtime/core/Routine.h"
#include "runtime/core/RoutineRunner.h"
#include "runtime/core/Tracked.h"

namespace rt {

class GameObject;
class Transform;
class Scene;

class Component : public Tracked {
public:
    using Handler = std::function<void(const MessageValue&)>;

    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // --- Hooks ---
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    // --- Operations by name ---
    // Registers (or replaces) the operation; messages pass their value, timed calls none.
    void on(std::string name, Handler handler);
    void on(std::string name, std::function<void()> handler);
    bool hasOperation(std::string_view name) const;
    // Runs the named operation now; false (and nothing happens) if there is none or this is destroyed.
    bool call(std::string_view name, const MessageValue& value = {});

    // --- Timed calls on the game clock ---
    void invoke(std::string name, double delaySeconds);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // --- Routines, stopped when the object is deactivated or destroyed ---
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableHookCalled_ = false;
    std::vector<std::pair<std::string, Handler>> operations_;
};

}  // namespace rt

/*
 * Connects a component to its owner object and to the current Engine. on stores handlers in a list
 * under their names, call finds and runs one at once, and invoke passes a name to the engine's
 * timed calls. Hooks and handlers run through Engine::callHook, so an exception in one is logged
 * and never reaches the caller. owner_ is null until GameObject::attach sets it, so a constructor
 * may register operations but must not use what needs the owner.
 */
#include "runtime/core/Component.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace rt {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return isAlive() && enabled_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || !isAlive()) return;
    enabled_ = enabled;
    if (enabled) {
        // Has no effect while the owner is inactive; onEnable then comes when the owner is
        // activated and wakes its components.
        Engine::current().wake(*this);
    } else if (enableHookCalled_) {
        // Cleared before the hook, so that an onDisable which enables the component again gets its
        // onEnable.
        enableHookCalled_ = false;
        Engine::callHook(*this, "onDisable", [&] { onDisable(); });
    }
}

void Component::on(std::string name, Handler handler) {
    auto it = std::find_if(operations_.begin(), operations_.end(), [&](const auto& op) { return op.first == name; });
    if (it != operations_.end()) {
        it->second = std::move(handler);
    } else {
        operations_.emplace_back(std::move(name), std::move(handler));
    }
}

void Component::on(std::string name, std::function<void()> handler) {
    on(std::move(name), Handler([h = std::move(handler)](const MessageValue&) { h(); }));
}

bool Component::hasOperation(std::string_view name) const {
    return std::any_of(operations_.begin(), operations_.end(), [&](const auto& op) { return op.first == name; });
}

bool Component::call(std::string_view name, const MessageValue& value) {
    if (!isAlive()) return false;
    auto it = std::find_if(operations_.begin(), operations_.end(), [&](const auto& op) { return op.first == name; });
    if (it == operations_.end()) return false;
    // The handler may register operations and so move the list; run a copy.
    Handler handler = it->second;
    Engine::callHook(*this, it->first.c_str(), [&] { handler(value); });
    return true;
}

void Component::invoke(std::string name, double delaySeconds) {
    // The operation must be registered before it is scheduled; a wrong name is reported here, not
    // when the delay ends.
    if (!hasOperation(name)) {
        Log::error("invoke: " + owner_->name() + " has no operation named " + name);
        return;
    }
    Engine::current().timedCalls().schedule(*this, std::move(name), delaySeconds);
}

void Component::cancelInvoke(std::string_view name) { Engine::current().timedCalls().cancel(*this, name); }
void Component::cancelInvoke() { Engine::current().timedCalls().cancelAll(*this); }
bool Component::isInvoking(std::string_view name) const { return Engine::current().timedCalls().isPending(*this, name); }
bool Component::isInvoking() const { return Engine::current().timedCalls().isPending(*this); }

RoutineId Component::startRoutine(Routine routine) {
    // Only the object's activity counts: a disabled component on an active object may still start
    // routines. An id of 0 means nothing was started.
    if (!owner_->activeInHierarchy()) {
        Log::error("startRoutine: " + owner_->name() + " is inactive");
        return 0;
    }
    return Engine::current().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineId id) { Engine::current().routines().stop(id); }
void Component::stopAllRoutines() { Engine::current().routines().stopAll(this); }

}  // namespace rt

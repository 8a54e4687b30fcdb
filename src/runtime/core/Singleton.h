#pragma once
// The rule of the persistent singletons: the first instance survives scene loads, a later copy
// destroys its object at once. Call from awake: if (!rt::claimSingleton(*this, instance)) return;
#include "runtime/core/GameObject.h"
#include "runtime/core/Tracked.h"

namespace rt {

template <class T>
bool claimSingleton(T& self, Ref<T>& instance) {
    if (instance && instance.get() != &self) {
        self.gameObject().destroyImmediate();
        return false;
    }
    instance = Ref<T>(&self);
    self.gameObject().dontDestroyOnLoad();
    return true;
}

}  // namespace rt

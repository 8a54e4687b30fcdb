/*
 * Runs delayed actions on the main loop from a single object that is made on first use and
 * survives scene loads. Actions are queued with a due time in real seconds, and update runs those
 * whose time has come.
 */
#include "runtime/standins/AdSdkPump.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Time.h"

namespace rt::ads {

namespace {
Ref<AdSdkPump> gPump;
}

AdSdkPump& AdSdkPump::obtain() {
    if (AdSdkPump* p = gPump.get()) return *p;
    Engine::ConstructionBatch batch;
    GameObject& o = SceneManager::current().activeScene().createObject("AdSdk");
    auto& pump = o.addComponent<AdSdkPump>();
    o.dontDestroyOnLoad();
    gPump = Ref<AdSdkPump>(&pump);
    return pump;
}

// Does not create a pump when there is none.
void AdSdkPump::discardPending() {
    if (AdSdkPump* p = gPump.get()) p->jobs_.clear();
}

void AdSdkPump::add(double dueRealSeconds, std::function<void()> action) {
    jobs_.push_back({dueRealSeconds, nextOrder_++, std::move(action)});
}

// Due jobs run oldest first; jobs they add wait for a later frame.
void AdSdkPump::update() {
    double now = Time::realtimeSinceStartup() + Time::kClockSlack;
    // Due jobs leave the queue before any runs, since an action may call add and so change jobs_.
    std::vector<Job> due;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Job& a, const Job& b) {
        // Equal due times fall back to the order of adding, which std::sort alone would not keep.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& job : due) job.action();
}

}  // namespace rt::ads

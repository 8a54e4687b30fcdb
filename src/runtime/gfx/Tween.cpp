/*
 * Builds tweens from a pair of functions, one reading the start value and one applying progress,
 * and keeps them in a single list. The static makers fill in that pair and hand it to add, which
 * stamps the start time; step then drives each tween from waiting to begun to finished. Cancelling
 * just sets a flag, and the list shrinks at the end of step.
 */
#include "runtime/gfx/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/RectTransform.h"

namespace rt {

namespace {
double clockNow(bool realTime) { return realTime ? Time::realtimeSinceStartup() : Time::time(); }

// Gives the signed turn in degrees, at most 180 either way. From 350 to 10, fmod gives -340, and
// adding 360 makes it 20.
float shortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    realTime_ = ignore;
    // The two clocks read differently, so the start time is taken again from the chosen one.
    startTime_ = clockNow(ignore);
    return *this;
}

Tweens& Tweens::current() { return Engine::current().service<Tweens>(); }

Tween& Tweens::add(GameObject& o, double seconds, std::function<void()> begin, std::function<void(float)> apply) {
    auto t = std::make_unique<Tween>();
    t->target_ = Ref<GameObject>(&o);
    t->duration_ = std::max(0.0, seconds);
    t->startTime_ = clockNow(false);
    t->begin_ = std::move(begin);
    t->apply_ = std::move(apply);
    tweens_.push_back(std::move(t));
    // The list holds pointers, so this reference survives growth of the vector; it ends when step
    // erases the finished tween.
    return *tweens_.back();
}

Tween& Tweens::move(GameObject& o, Vec3 worldTarget, double seconds) {
    // Shared by both functions: the first fills it in when the tween begins, the second reads it.
    auto from = std::make_shared<Vec3>();
    Transform* t = &o.transform();
    return current().add(
        o, seconds, [t, from] { *from = t->position(); },
        [t, from, worldTarget](float v) { t->setPosition(Vec3::lerp(*from, worldTarget, v)); });
}

Tween& Tweens::moveLocal(GameObject& o, Vec3 localTarget, double seconds) {
    auto from = std::make_shared<Vec3>();
    Transform* t = &o.transform();
    return current().add(
        o, seconds, [t, from] { *from = t->localPosition(); },
        [t, from, localTarget](float v) { t->setLocalPosition(Vec3::lerp(*from, localTarget, v)); });
}

Tween& Tweens::scale(GameObject& o, Vec3 localScaleTarget, double seconds) {
    auto from = std::make_shared<Vec3>();
    Transform* t = &o.transform();
    return current().add(
        o, seconds, [t, from] { *from = t->localScale(); },
        [t, from, localScaleTarget](float v) { t->setLocalScale(Vec3::lerp(*from, localScaleTarget, v)); });
}

Tween& Tweens::rotate(GameObject& o, Vec3 localEulerTarget, double seconds) {
    auto from = std::make_shared<Vec3>();
    auto turn = std::make_shared<Vec3>();
    Transform* t = &o.transform();
    return current().add(
        o, seconds,
        [t, from, turn, localEulerTarget] {
            *from = t->localEulerAngles();
            *turn = {shortestTurn(from->x, localEulerTarget.x), shortestTurn(from->y, localEulerTarget.y),
                     shortestTurn(from->z, localEulerTarget.z)};
        },
        [t, from, turn](float v) { t->setLocalEulerAngles(*from + *turn * v); });
}

Tween& Tweens::value(GameObject& o, float from, float to, double seconds, std::function<void(float)> onUpdate) {
    return current().add(o, seconds, [] {}, [from, to, onUpdate = std::move(onUpdate)](float v) {
        if (onUpdate) onUpdate(from + (to - from) * v);
    });
}

Tween& Tweens::moveAnchored(RectTransform& rt, Vec2 target, double seconds) {
    auto from = std::make_shared<Vec2>();
    // target_ watches the game object alone, so the element gets its own Ref; once it is gone,
    // both functions do nothing.
    Ref<RectTransform> r(&rt);
    return current().add(
        rt.gameObject(), seconds, [r, from] { if (r) *from = r->anchoredPosition; },
        [r, from, target](float v) {
            if (r) r->anchoredPosition = *from + (target - *from) * v;
        });
}

void Tweens::cancel(GameObject& o) {
    for (auto& t : current().tweens_) {
        // Nothing is erased here, since a callback may call this while step is walking the list.
        if (t->target_.get() == &o) t->cancelled_ = true;
    }
}

bool Tweens::isTweening(const GameObject& o) {
    auto& all = current().tweens_;
    return std::any_of(all.begin(), all.end(), [&](const auto& t) { return !t->finished() && t->target_.get() == &o; });
}

int Tweens::count() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished(); }));
}

// Tweens made by a callback during this step start on the next one.
void Tweens::step() {
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.finished()) continue;
        if (!t.target_) {
            t.cancelled_ = true;
            continue;
        }
        // With start 10, delay 1 and duration 2, clock 11.5 gives elapsed 0.5 and progress 0.25.
        // Below zero the delay is still running.
        double elapsed = clockNow(t.realTime_) - t.startTime_ - t.delay_;
        if (elapsed + Time::kClockSlack < 0) continue;
        if (!t.begun_) {
            t.begun_ = true;
            t.begin_();
        }
        // A zero duration ends here, before the division below.
        if (t.duration_ <= 0 || elapsed + Time::kClockSlack >= t.duration_) {
            t.apply_(1);
            t.finished_ = true;
            // apply_ may have cancelled the tween, which drops the callback. Moving it to a local
            // lets the callback set a new one without destroying itself while running.
            if (t.onComplete_ && !t.cancelled_) {
                auto done = std::move(t.onComplete_);
                done();
            }
        } else {
            t.apply_(ease(t.ease_, static_cast<float>(elapsed / t.duration_)));
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished(); });
}

}  // namespace rt

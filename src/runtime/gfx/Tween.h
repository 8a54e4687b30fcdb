#pragma once
// Tweens: move, scale or rotate an object, or drive a value, over seconds of game time (or real
// time with ignoreTimeScale), with an easing curve, a delay and a completion callback.
// Made by Tweens::move(...) and friends; settings chain: Tweens::move(o, p, 1).setEase(Ease::OutCubic).
// The start value is read when the delay is over. At the end the exact target is applied, then
// the callback runs. A tween ends with its object.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Tracked.h"
#include "runtime/core/Vec2.h"
#include "runtime/core/Vec3.h"
#include "runtime/gfx/Ease.h"

namespace rt {

class GameObject;
class RectTransform;

class Tween {
public:
    Tween& setEase(Ease curve) { ease_ = curve; return *this; }
    Tween& setDelay(double seconds) { delay_ = seconds; return *this; }
    Tween& setIgnoreTimeScale(bool ignore);
    Tween& setOnComplete(std::function<void()> done) { onComplete_ = std::move(done); return *this; }
    void cancel() { cancelled_ = true; }

    bool finished() const { return finished_ || cancelled_; }
    GameObject* target() const { return target_.get(); }

private:
    friend class Tweens;
    // Reads the start value; applies the value at eased progress 0..1 (beyond for overshooting curves).
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    Ref<GameObject> target_;
    double duration_ = 0;
    double delay_ = 0;
    double startTime_ = 0;  // on the tween's clock, when made
    bool realTime_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
    Ease ease_ = Ease::Linear;
    std::function<void()> onComplete_;
};

class Tweens {
public:
    static Tweens& current();

    static Tween& move(GameObject& o, Vec3 worldTarget, double seconds);
    static Tween& moveLocal(GameObject& o, Vec3 localTarget, double seconds);
    static Tween& scale(GameObject& o, Vec3 localScaleTarget, double seconds);
    // Local Euler angles, each turned the short way round.
    static Tween& rotate(GameObject& o, Vec3 localEulerTarget, double seconds);
    static Tween& value(GameObject& o, float from, float to, double seconds, std::function<void(float)> onUpdate);
    // An interface element's anchored position.
    static Tween& moveAnchored(RectTransform& rt, Vec2 target, double seconds);

    // Stops every tween of the object, without completion callbacks.
    static void cancel(GameObject& o);
    static bool isTweening(const GameObject& o);

    // Once per frame.
    void step();
    int count() const;

private:
    Tween& add(GameObject& o, double seconds, std::function<void()> begin, std::function<void(float)> apply);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace rt

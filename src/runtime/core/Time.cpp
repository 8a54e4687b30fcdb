/*
 * Moves a game clock and a real clock on each advance, and serves the static readers from the
 * running engine's instance.
 */
#include "runtime/core/Time.h"

#include <algorithm>

#include "runtime/core/Engine.h"

namespace rt {

Time& Time::current() { return Engine::current().time(); }

double Time::time() { return current().gameTime_; }
double Time::deltaTime() { return current().gameDelta_; }
double Time::realtimeSinceStartup() { return current().realTime_; }
double Time::unscaledDeltaTime() { return current().realDelta_; }
double Time::timeSinceLevelLoad() { return current().gameTime_ - current().levelLoadTime_; }
double Time::timeScale() { return current().timeScale_; }
void Time::setTimeScale(double scale) { current().timeScale_ = std::max(0.0, scale); }
long Time::frameCount() { return current().frameCount_; }
int Time::targetFrameRate() { return current().targetFrameRate_; }
void Time::setTargetFrameRate(int fps) { current().targetFrameRate_ = std::max(0, fps); }

void Time::advance(double realSeconds) {
    realDelta_ = std::max(0.0, realSeconds);
    realTime_ += realDelta_;
    // The cap comes before the scale: a 2 s stall at time scale 0.5 gives a game delta of 1/3 *
    // 0.5, about 0.167, while the real delta stays 2.
    gameDelta_ = std::min(realDelta_, kMaximumDeltaTime) * timeScale_;
    gameTime_ += gameDelta_;
    ++frameCount_;
}

// Moves the real clock alone; deltas, game time and frame count stay as they were.
void Time::addBackgroundTime(double realSeconds) { realTime_ += std::max(0.0, realSeconds); }

}  // namespace rt

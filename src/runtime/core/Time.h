#pragma once
// The two clocks of the running engine, read through static calls like Time::time().
// Game time is scaled by the time scale and stands still at 0; real time counts every second
// since start, the background included.

namespace rt {

class Time {
public:
    static double time();                 // game seconds since start
    static double deltaTime();            // game seconds of this frame
    static double realtimeSinceStartup(); // real seconds since start
    static double unscaledDeltaTime();    // real seconds of this frame
    static double timeSinceLevelLoad();   // game seconds since the active scene was loaded
    static double timeScale();
    static void setTimeScale(double scale);
    static long frameCount();
    // Frames per second the backend aims for; 0 means its own default.
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    // Engine side.
    static Time& current();
    void advance(double realSeconds);
    void addBackgroundTime(double realSeconds);
    void markLevelLoaded() { levelLoadTime_ = gameTime_; }

    // A longer frame (a stall, a debugger stop) moves the game clock by at most this much.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    // Clocks are sums of frame deltas; waits compare with this slack so that 60 frames of 1/60 s
    // make one second.
    static constexpr double kClockSlack = 1e-9;

private:
    double gameTime_ = 0;
    double gameDelta_ = 0;
    double realTime_ = 0;
    double realDelta_ = 0;
    double levelLoadTime_ = 0;
    double timeScale_ = 1;
    long frameCount_ = 0;
    int targetFrameRate_ = 0;
};

}  // namespace rt

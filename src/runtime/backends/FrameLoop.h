#pragma once
// One frame of the game, in the order things happen: poll input, advance the clocks, run what
// is due (network answers, worker reports, timed calls, routines), update the components
// (pointer delivery, start and update hooks, tweens), draw, present, and finish the frame
// (end-of-frame destruction, scene switches, preference saving).
namespace rt {

class Backend;
class Engine;

class FrameLoop {
public:
    FrameLoop(Engine& engine, Backend& backend) : engine_(engine), backend_(backend) {}

    void runFrame(double realSeconds);

private:
    void pollInput();
    void advanceClocks(double realSeconds);
    void runDueWork();
    void updateComponents();
    void draw();
    void present();
    void finishFrame();

    Engine& engine_;
    Backend& backend_;
};

}  // namespace rt

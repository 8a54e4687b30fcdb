#pragma once
// The backend for tests and for looking at scenes without a window: frames step with a fixed
// delta, input comes from a script, the clipboard lives in memory, and any frame can be drawn
// through SDL's software renderer and written to a PNG. Sound goes to SDL's dummy driver.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "runtime/backends/Backend.h"
#include "runtime/backends/FrameLoop.h"
#include "runtime/core/Input.h"
#include "runtime/core/Key.h"
#include "runtime/core/Vec2.h"
#include "runtime/platform/Platform.h"

namespace rt {

class Engine;

class HeadlessBackend : public Backend, public Platform::Services {
public:
    struct Options {
        int width = 450;
        int height = 800;
        double frameSeconds = 1.0 / 60.0;
        bool drawEveryFrame = false;  // else only screenshots draw
    };

    explicit HeadlessBackend(Engine& engine);
    HeadlessBackend(Engine& engine, Options options);
    ~HeadlessBackend() override;

    // --- Running ---
    void step(int frames = 1);
    void runFor(double seconds);  // whole frames covering the time
    // Goes to the background, lets the real clock run for the time away, comes back.
    void spendTimeInBackground(double seconds);
    void setScreenSize(int width, int height);
    double frameSeconds() const { return options_.frameSeconds; }

    // --- Scripted input, delivered at the next frame ---
    void pressPointer(Vec2 screen);
    void movePointer(Vec2 screen);
    void releasePointer(Vec2 screen);
    void tap(Vec2 screen);  // pressed in the next frame, released in the one after
    void pressKey(Key key);
    void releaseKey(Key key);
    void typeKey(Key key);  // down in the next frame, up in the one after
    void setController(bool connected);
    void setAxis(Axis axis, float value);
    void pressJoystickButton(int button);  // down in the next frame, up in the one after

    // Draws the current state into the software surface.
    void draw();
    // Draws the current state and writes it as PNG; false (logged) on failure.
    bool saveScreenshot(const std::string& path);
    // The colour of one pixel of the last drawing (lower-left origin), 0xRRGGBBAA.
    std::uint32_t pixelAt(int x, int y) const;

    // --- Platform services ---
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    bool openUrl(const std::string& url) override;
    bool moveToBackground() override;
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // --- Backend ---
    void pollInput() override;
    Renderer* renderer() override;
    void present() override {}

private:
    void makeSurface();
    void later(int frame, std::function<void()> action);

    Engine& engine_;
    Options options_;
    FrameLoop loop_;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::deque<std::vector<std::function<void()>>> script_;
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
    bool backgroundRequested_ = false;
};

}  // namespace rt

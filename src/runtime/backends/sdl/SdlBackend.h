#pragma once
// The backend of the real game: a resizable window of phone proportions (portrait by default),
// frames paced by vsync and capped at the target frame rate (60 unless the game sets another),
// mouse and touch as one pointer, keys (Escape and the Android back button are Back), the first
// game controller, the system clipboard and address handler. Minimising the window sends the
// application to the background until it is restored.
#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/backends/Backend.h"
#include "runtime/backends/FrameLoop.h"
#include "runtime/platform/Platform.h"

namespace rt {

class Engine;

class SdlBackend : public Backend, public Platform::Services {
public:
    struct Options {
        int width = 450;
        int height = 800;
        std::string title;
    };

    SdlBackend(Engine& engine, Options options);
    ~SdlBackend() override;

    bool ok() const { return window_ != nullptr; }
    // Runs until the game quits, the window closes, or maxFrames frames have run (if positive).
    void run(long maxFrames);
    // One frame, timed from the one before; false once the game quits or the window closes.
    // For drivers that own the loop themselves (the browser's).
    bool step();
    // Draws the current state and writes it as PNG.
    bool saveScreenshot(const std::string& path);

    // --- Platform services ---
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    bool openUrl(const std::string& url) override;
    bool moveToBackground() override;
    bool leavingQuits() override { return true; }

    // --- Backend ---
    void pollInput() override;
    Renderer* renderer() override { return renderer_.get(); }
    void present() override;

private:
    void handle(const SDL_Event& e);
    void handleKey(SDL_Keycode key, bool down);
    void waitWhileMinimised();
    void updateScreenSize();
    void openController();
    double pixelScale() const;

    Engine& engine_;
    FrameLoop loop_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SDL_GameController* controller_ = nullptr;
    bool closeRequested_ = false;
    bool minimised_ = false;
    Uint64 lastFrame_ = 0;  // performance counter at the start of the last frame; 0 before the first
};

}  // namespace rt

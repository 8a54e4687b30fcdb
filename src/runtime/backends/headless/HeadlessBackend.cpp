/*
 * Runs the engine without a window, one fixed-length frame at a time, and draws into a memory
 * surface that can be saved or read pixel by pixel. Input calls do not touch the engine at once:
 * they queue closures in a deque with one slot per coming frame, and each poll takes the front
 * slot and runs it. Nothing scripted therefore happens until step or runFor is called. The
 * software renderer draws into the surface, so the two are made and released together.
 */
#include "runtime/backends/headless/HeadlessBackend.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "runtime/backends/Lifecycle.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/gfx/SceneRenderer.h"

namespace rt {

HeadlessBackend::HeadlessBackend(Engine& engine) : HeadlessBackend(engine, Options{}) {}

HeadlessBackend::HeadlessBackend(Engine& engine, Options options)
    : engine_(engine), options_(options), loop_(engine, *this) {
    // No sound card is wanted here, whatever the environment says.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL would turn SIGINT and SIGTERM into a quit event that no headless run reads, so
    // `timeout` and CI could not stop it; the default actions stay.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    engine_.screen().setSize(options_.width, options_.height);
    makeSurface();
    Platform::install(this);
    Lifecycle::start();
}

// Undoes the construction in reverse. The renderer goes before the surface because it draws into
// the surface's memory.
HeadlessBackend::~HeadlessBackend() {
    Lifecycle::shutdown();
    Platform::install(nullptr);
    renderer_.reset();
    if (surface_) SDL_FreeSurface(surface_);
}

// Also called on a resize, so the old pair is released first. On failure renderer_ stays null,
// which draw and saveScreenshot check.
void HeadlessBackend::makeSurface() {
    renderer_.reset();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!r) {
        Log::error(std::string("headless renderer: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(r);
}

void HeadlessBackend::step(int frames) {
    for (int i = 0; i < frames; ++i) loop_.runFrame(options_.frameSeconds);
}

void HeadlessBackend::runFor(double seconds) {
    // Rounds up to whole frames. The small subtraction absorbs floating-point error, so a quotient
    // of 60.0000000001 gives 60 frames and not 61; at 60 frames a second, 0.02 s is 1.2 frames and
    // runs 2.
    step(static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-9)));
}

// Nothing waits here: the seconds are only handed to the clock on the return.
void HeadlessBackend::spendTimeInBackground(double seconds) {
    Lifecycle::enterBackground();
    Lifecycle::enterForeground(seconds);
}

void HeadlessBackend::setScreenSize(int width, int height) {
    options_.width = width;
    options_.height = height;
    engine_.screen().setSize(width, height);
    makeSurface();
}

// Slot 0 is the next poll, slot 1 the one after. Calls made without a step between them share
// slots and run in the order they were added.
void HeadlessBackend::later(int frame, std::function<void()> action) {
    while (script_.size() <= static_cast<size_t>(frame)) script_.emplace_back();
    script_[static_cast<size_t>(frame)].push_back(std::move(action));
}

void HeadlessBackend::pressPointer(Vec2 screen) {
    later(0, [this, screen] { engine_.input().pressPointer(screen); });
}
void HeadlessBackend::movePointer(Vec2 screen) {
    later(0, [this, screen] { engine_.input().movePointer(screen); });
}
void HeadlessBackend::releasePointer(Vec2 screen) {
    later(0, [this, screen] { engine_.input().releasePointer(screen); });
}
void HeadlessBackend::tap(Vec2 screen) {
    pressPointer(screen);
    later(1, [this, screen] { engine_.input().releasePointer(screen); });
}
void HeadlessBackend::pressKey(Key key) {
    later(0, [this, key] { engine_.input().pressKey(key); });
}
void HeadlessBackend::releaseKey(Key key) {
    later(0, [this, key] { engine_.input().releaseKey(key); });
}
void HeadlessBackend::typeKey(Key key) {
    pressKey(key);
    later(1, [this, key] { engine_.input().releaseKey(key); });
}
void HeadlessBackend::setController(bool connected) {
    later(0, [this, connected] { engine_.input().setControllerConnected(connected); });
}
void HeadlessBackend::setAxis(Axis axis, float value) {
    later(0, [this, axis, value] { engine_.input().setAxis(axis, value); });
}
void HeadlessBackend::pressJoystickButton(int button) {
    later(0, [this, button] { engine_.input().pressJoystickButton(button); });
    later(1, [this, button] { engine_.input().releaseJoystickButton(button); });
}

void HeadlessBackend::pollInput() {
    // Before the script, so this frame's input arrives after the application has come back.
    if (backgroundRequested_) {
        backgroundRequested_ = false;
        spendTimeInBackground(0);
    }
    if (script_.empty()) return;
    // Taken off the queue before running, so an action that schedules more input adds it to the
    // next frame and not to the list being walked.
    auto actions = std::move(script_.front());
    script_.pop_front();
    for (auto& a : actions) a();
}

// Null here does not stop screenshots, since draw uses renderer_ directly.
Renderer* HeadlessBackend::renderer() { return options_.drawEveryFrame ? renderer_.get() : nullptr; }

bool HeadlessBackend::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

// Headless there is nothing to go behind; the request is honoured as a pause and an immediate
// return at the next frame, so tests see the hooks.
bool HeadlessBackend::moveToBackground() {
    backgroundRequested_ = true;
    return true;
}

void HeadlessBackend::draw() {
    if (!renderer_) return;
    SceneRenderer::current().draw(*renderer_);
    // SDL may batch drawing commands; the flush puts them into the surface before its pixels are
    // read.
    SDL_RenderFlush(renderer_->sdl());
}

bool HeadlessBackend::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    draw();
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::error("screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::uint32_t HeadlessBackend::pixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Surface rows run from the top down: at height 800, y = 0 reads row 799. Outside the surface
    // the result is 0, the same as a transparent black pixel.
    int row = surface_->h - 1 - y;
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return *reinterpret_cast<const std::uint32_t*>(p);
}

}  // namespace rt

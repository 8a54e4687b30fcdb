/*
 * Drives the engine from a real window: each step measures the time since the last one and runs a
 * frame, during which the frame loop calls back to poll input and present. SDL events become
 * engine input, or flags that are acted on later: a close request ends the loop through step's
 * return value, and a minimised window makes run block between frames. The constructor leaves
 * window_ null on any failure, so ok() also vouches for the renderer. Pointer positions are
 * converted from SDL's top-down window units to the engine's bottom-up drawing pixels.
 */
#include "runtime/backends/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "runtime/backends/Lifecycle.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/gfx/SceneRenderer.h"

namespace rt {

namespace {
// Used for the first frame's delta, which has no earlier frame to measure from, and for the cap
// when no target rate is set.
constexpr int kDefaultFrameRate = 60;
constexpr float kStickDeadZone = 0.2f;

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

// Each early return leaves window_ null, so ok() is false, and the platform services are installed
// only once everything works.
SdlBackend::SdlBackend(Engine& engine, Options options) : engine_(engine), loop_(engine, *this) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::error(std::string("SDL_Init: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("SDL_CreateWindow: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so the cap in run may be all that paces it.
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::error(std::string("SDL_CreateRenderer: ") + SDL_GetError());
        // ok() looks only at the window, so a window without a renderer must not remain.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    renderer_ = std::make_unique<Renderer>(r);
    updateScreenSize();
    openController();
    Platform::install(this);
    Lifecycle::start();
}

// The services pointer is withdrawn before the members behind it go, and the renderer is released
// before the window it draws to.
SdlBackend::~SdlBackend() {
    Lifecycle::shutdown();
    Platform::install(nullptr);
    if (controller_) SDL_GameControllerClose(controller_);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Zero or a negative maxFrames means no limit. A frame that ends minimised counts towards the
// limit too.
void SdlBackend::run(long maxFrames) {
    if (!ok()) return;
    for (long frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!step()) break;
        if (minimised_) {
            waitWhileMinimised();
            // Restarts the measurement, or the next delta would contain the whole time spent
            // minimised, which enterForeground has already given to the real clock.
            lastFrame_ = SDL_GetPerformanceCounter();
            continue;
        }
        // Vsync usually paces the frames already; the cap covers displays without it.
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kDefaultFrameRate;
        // At 60 frames a second the budget is 16.7 ms; a frame that took 10 ms leaves 6.7 and
        // delays 6, since SDL_Delay takes whole milliseconds. A millisecond or less is not worth a
        // delay.
        double spare = 1.0 / fps - secondsSince(frameStart);
        if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000));
    }
}

bool SdlBackend::step() {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    double delta = lastFrame_ == 0 ? 1.0 / kDefaultFrameRate : secondsSince(lastFrame_);
    lastFrame_ = frameStart;
    loop_.runFrame(delta);
    // Both requests are looked at after the frame, so the frame in which one arrives still runs to
    // its end.
    return !closeRequested_ && !Platform::quitRequested();
}

// The application stays paused, drawing nothing, until the window comes back.
void SdlBackend::waitWhileMinimised() {
    Uint64 start = SDL_GetPerformanceCounter();
    Lifecycle::enterBackground();
    // SDL_WaitEvent sleeps until something happens, and handle changes the two flags tested here.
    // A close request also ends the wait; the application is then resumed and runs one more step,
    // which returns false.
    SDL_Event e;
    while (minimised_ && !closeRequested_ && SDL_WaitEvent(&e)) handle(e);
    Lifecycle::enterForeground(secondsSince(start));
}

void SdlBackend::pollInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // Sticks and D-pad are read as current state once the events are drained, so a controller
    // removed in this poll is no longer read.
    if (controller_) {
        auto axis = [&](SDL_GameControllerAxis a) {
            float v = SDL_GameControllerGetAxis(controller_, a) / 32767.0f;
            // Small deflections count as rest: a raw 6000 is about 0.18 and becomes 0. Values
            // beyond the zone pass unscaled, so the axis jumps from 0 to about 0.2.
            return std::fabs(v) < kStickDeadZone ? 0.0f : v;
        };
        float h = axis(SDL_CONTROLLER_AXIS_LEFTX);
        // SDL's stick axis grows downwards; the sign is turned so that up is positive, as with the
        // D-pad below.
        float v = -axis(SDL_CONTROLLER_AXIS_LEFTY);
        // The D-pad overrides the stick with full deflection. With opposite directions held, the
        // later test wins: right over left, down over up.
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) h = -1;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) h = 1;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_UP)) v = 1;
        if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) v = -1;
        engine_.input().setAxis(Axis::Horizontal, h);
        engine_.input().setAxis(Axis::Vertical, v);
    }
}

// Window coordinates are top-down and may differ from drawing pixels on high-density screens.
double SdlBackend::pixelScale() const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 450 units wide drawn at 900 pixels gives 2. The same factor serves both axes.
    return ww > 0 ? static_cast<double>(Screen::width()) / ww : 1.0;
}

void SdlBackend::handle(const SDL_Event& e) {
    Input& input = engine_.input();
    // Scales, then flips: with a scale of 2 and a screen 1600 pixels high, y = 100 in the window
    // becomes 1600 - 200 = 1400.
    auto pointer = [&](int x, int y) {
        double s = pixelScale();
        return Vec2{static_cast<float>(x * s), static_cast<float>(Screen::height() - y * s)};
    };
    switch (e.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.pressPointer(pointer(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.releasePointer(pointer(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: input.movePointer(pointer(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN:
            // The system's auto-repeat is dropped, so a held key is pressed once.
            if (!e.key.repeat) handleKey(e.key.keysym.sym, true);
            break;
        case SDL_KEYUP: handleKey(e.key.keysym.sym, false); break;
        case SDL_CONTROLLERDEVICEADDED: openController(); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removal, SDL gives the joystick's instance id, not a device index, so it is
            // compared with the id of the open controller. Other controllers leaving change
            // nothing.
            if (controller_ && e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
                SDL_GameControllerClose(controller_);
                controller_ = nullptr;
                input.setControllerConnected(false);
                // Another controller may still be plugged in and takes over at once.
                openController();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) input.pressJoystickButton(0);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) input.releaseJoystickButton(0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateScreenSize(); break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // While minimised, Lifecycle sends the focus changes itself as part of the
                    // pause and the return.
                    if (!minimised_) Lifecycle::focusChanged(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!minimised_) Lifecycle::focusChanged(false);
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

// Keys outside this table are ignored. Escape and the Android back button share one engine key, so
// releasing either releases it.
void SdlBackend::handleKey(SDL_Keycode key, bool down) {
    Key k;
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: k = Key::Back; break;
        case SDLK_RETURN: k = Key::Return; break;
        case SDLK_KP_ENTER: k = Key::KeypadEnter; break;
        case SDLK_LEFT: k = Key::Left; break;
        case SDLK_RIGHT: k = Key::Right; break;
        case SDLK_UP: k = Key::Up; break;
        case SDLK_DOWN: k = Key::Down; break;
        case SDLK_a: k = Key::A; break;
        case SDLK_c: k = Key::C; break;
        case SDLK_v: k = Key::V; break;
        case SDLK_z: k = Key::Z; break;
        case SDLK_BACKSPACE: k = Key::Backspace; break;
        case SDLK_LCTRL: k = Key::LeftControl; break;
        case SDLK_RCTRL: k = Key::RightControl; break;
        default: return;
    }
    if (down) {
        engine_.input().pressKey(k);
    } else {
        engine_.input().releaseKey(k);
    }
}

void SdlBackend::updateScreenSize() {
    int w = 0, h = 0;
    // The renderer's output size is in real pixels, which on a high-density screen exceeds the
    // window's size.
    SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    engine_.screen().setSize(w, h);
}

void SdlBackend::openController() {
    // Keeps the controller in use when another is added, and makes repeated calls harmless.
    if (controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // A device that fails to open is passed over and the next one tried.
        controller_ = SDL_GameControllerOpen(i);
        if (controller_) {
            engine_.input().setControllerConnected(true);
            return;
        }
    }
}

void SdlBackend::present() { SDL_RenderPresent(renderer_->sdl()); }

bool SdlBackend::saveScreenshot(const std::string& path) {
    if (!ok()) return false;
    // Drawn anew and read back without presenting, because SDL does not guarantee the back
    // buffer's contents after a present.
    SceneRenderer::current().draw(*renderer_);
    int w = Screen::width(), h = Screen::height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    // The chain stops at the first failure, so a null surface is never read into or written.
    bool saved = s && SDL_RenderReadPixels(renderer_->sdl(), nullptr, SDL_PIXELFORMAT_RGBA8888, s->pixels, s->pitch) == 0 &&
                 IMG_SavePNG(s, path.c_str()) == 0;
    if (!saved) Log::error("screenshot " + path + ": " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return saved;
}

std::string SdlBackend::clipboardText() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL hands over ownership of the text, which must be freed with SDL_free; null is accepted.
    SDL_free(text);
    return result;
}

void SdlBackend::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::error(std::string("clipboard: ") + SDL_GetError());
}

bool SdlBackend::openUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

// Drivers without a window manager cannot minimise; the caller then quits instead.
bool SdlBackend::moveToBackground() {
    if (!window_) return false;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") return false;
    // This only asks for it. The pause follows when the minimised event arrives and run sees the
    // flag.
    SDL_MinimizeWindow(window_);
    return true;
}

}  // namespace rt

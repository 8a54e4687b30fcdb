/*
 * Turns command-line options into a complete run. Scenes are registered first; run() then sets up
 * logging and hands over to runScenes(), which loads the first scene into an engine and drives it
 * with a headless or a window backend. In a browser build the loop is handed to BrowserLoop
 * instead and outlives the call. Failures along the way come back as exit status 1.
 */
#include "runtime/backends/Application.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "runtime/backends/Lifecycle.h"
#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/backends/sdl/SdlBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/platform/Worker.h"
#include "runtime/store/PreferenceStore.h"
#ifdef __EMSCRIPTEN__
#include "runtime/backends/web/BrowserLoop.h"
#endif

namespace rt {

namespace {

// The whole text must be a number: "12a", an empty text, a leading space or a value too large for
// long all fail.
bool parseLong(std::string_view text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "450x800" gives 450 and 800, while "450x800x2" fails because "800x2" is
// not a number. The outputs are written last, so a rejected text leaves them unchanged.
bool parseSize(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    long lw = 0, lh = 0;
    if (x == std::string_view::npos || !parseLong(text.substr(0, x), lw) || !parseLong(text.substr(x + 1), lh)) return false;
    if (lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

// A player can attach the file to a bug report; the run before is kept beside it.
#ifndef __EMSCRIPTEN__
void openLogFile() {
    std::string folder = PreferenceStore::defaultFolder();
    // Without a data folder the run goes on without a log file.
    if (folder.empty()) return;
    if (folder.back() != '/') folder += '/';
    const AppIdentity& identity = AppIdentity::current();
    const std::string error = Log::openFile(folder + Application::logFile(identity),
                                            folder + Application::previousLogFile(identity));
    // A file that cannot be opened is no reason to stop the program, so this is a warning and the
    // run continues.
    if (!error.empty()) Log::warning("log file: " + error);
}
#endif

}  // namespace

Application::Application(AppIdentity identity) { AppIdentity::install(std::move(identity)); }

std::string Application::logFile(const AppIdentity& identity) { return identity.fileStem + ".log"; }

std::string Application::previousLogFile(const AppIdentity& identity) { return identity.fileStem + "-previous.log"; }

void Application::registerScene(std::string name, SceneBuilder builder) {
    scenes_.emplace_back(std::move(name), std::move(builder));
}

std::string Application::firstScene(const AppOptions& options) const {
    // A scene named in the options is returned unchecked; an unknown name shows up when it is
    // loaded. The second condition keeps front() from being called on an empty list.
    if (!options.firstScene.empty() || scenes_.empty()) return options.firstScene;
    return scenes_.front().first;
}

std::string Application::usage(const std::string& program) {
    return "usage: " + program + " [--headless] [--frames N] [--screenshot out.png] [--size WxH] [--scene Name] [--verbose]";
}

// Options are filled in as the arguments are read, so after a false return those before the bad
// one have already been applied. When an option is repeated, the later value wins.
bool Application::parseArguments(int argc, char** argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read the value as
        // an option. Anything is accepted as a value: "--scene --verbose" names a scene
        // "--verbose".
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            // The headless backend counts frames in an int.
            const long most = std::numeric_limits<int>::max();
            // An explicit 0 is refused, so "until quit" is reached by leaving the option out. The
            // upper limit matters where long is wider than int, since the count is later cast to
            // int.
            if (!parseLong(v, options.frames) || options.frames < 1 || options.frames > most) {
                error = "--frames needs a whole number from 1 to " + std::to_string(most) +
                        ", not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            options.screenshotPath = std::string(v);
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT between 16 and 8192, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            options.firstScene = std::string(v);
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}

int Application::run(const AppOptions& options) {
    // Set before the log file is opened, so a warning from opening it already follows the chosen
    // console level.
    Log::setConsoleLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
#ifdef __EMSCRIPTEN__
    // The browser's console keeps the log, and the frames run on after this returns.
    return runScenes(options);
#else
    openLogFile();
    // The status is kept so that the log closes after runScenes() has returned, which lets
    // messages from the engine's destruction still reach the file.
    const int status = runScenes(options);
    Log::closeFile();
    return status;
#endif
}

int Application::runScenes(const AppOptions& options) {
    if (scenes_.empty()) {
        Log::error("no scenes registered");
        return 1;
    }
    const std::string first = firstScene(options);
#ifdef __EMSCRIPTEN__
    // The browser runs the frames after main() has returned.
    return BrowserLoop::start(scenes_, first, options) ? 0 : 1;
#endif
    // Declared before either backend, so it is destroyed after the backend that holds a reference
    // to it.
    Engine engine;
    for (auto& [name, builder] : scenes_) engine.scenes().registerScene(name, builder);
    if (!engine.scenes().load(first)) return 1;
    bool screenshotOk = true;
    if (options.headless) {
        HeadlessBackend backend(engine, {options.width, options.height, 1.0 / 60.0, false});
        // Runs the end-of-frame work once ahead of the first frame, so a scene switch left pending
        // by the load is not carried into it.
        engine.finishFrame();
        // With frames left at 0 a headless run does 120 steps, 2 seconds at the fixed 1/60 s,
        // since no window exists to close.
        backend.step(static_cast<int>(options.frames > 0 ? options.frames : AppOptions::kHeadlessFrames));
        // Saved before the teardown below, while the scene is still loaded.
        if (!options.screenshotPath.empty()) screenshotOk = backend.saveScreenshot(options.screenshotPath);
        Lifecycle::quit();
        // Workers are joined before the scenes go, so none is still running while scene objects
        // are destroyed. The quit notice comes first, while those objects still exist to react to
        // it.
        Worker::joinAll();
        engine.scenes().unloadAll();
    } else {
        SdlBackend backend(engine, {options.width, options.height, AppIdentity::current().title});
        if (!backend.ok()) return 1;
        engine.finishFrame();
        // Here 0 is passed on unchanged and means running until the player quits.
        backend.run(options.frames);
        if (!options.screenshotPath.empty()) screenshotOk = backend.saveScreenshot(options.screenshotPath);
        Lifecycle::quit();
        Worker::joinAll();
        engine.scenes().unloadAll();
    }
    return screenshotOk ? 0 : 1;
}

}  // namespace rt

#pragma once
// The entry of a program built on the runtime (the game, the demonstration): it installs the
// program's identity, registers the scenes, then runs them with the SDL backend (a window) or
// headless (a fixed number of frames), and optionally writes the last frame to a PNG.
//   program [--headless] [--frames N] [--screenshot out.png] [--size WxH] [--scene Name] [--verbose]
// Each run's whole log is also written to a file in the data folder, beside the one before
// (<fileStem>.log and <fileStem>-previous.log).
#include <string>
#include <vector>

#include "runtime/core/AppIdentity.h"
#include "runtime/core/SceneManager.h"

namespace rt {

struct AppOptions {
    bool headless = false;
    long frames = 0;  // 0: until quit with a window; headless then runs kHeadlessFrames
    std::string screenshotPath;
    int width = 450;
    int height = 800;
    std::string firstScene;  // empty: the first registered scene
    bool verbose = false;    // every log line on standard error, not only warnings and errors

    static constexpr long kHeadlessFrames = 120;
};

class Application {
public:
    // Installs the identity for the whole process (AppIdentity::current()); make the
    // application before anything opens the preference store.
    explicit Application(AppIdentity identity);

    static std::string logFile(const AppIdentity& identity);
    static std::string previousLogFile(const AppIdentity& identity);

    // The first scene registered is the one that starts, unless the options name another.
    void registerScene(std::string name, SceneBuilder builder);

    // The scene a run with these options opens first.
    std::string firstScene(const AppOptions& options) const;

    // False with a message for arguments it does not understand.
    static bool parseArguments(int argc, char** argv, AppOptions& options, std::string& error);
    static std::string usage(const std::string& program);

    // The exit status: 0, or 1 when the backend or the first scene could not start or the
    // screenshot could not be written.
    int run(const AppOptions& options);

private:
    int runScenes(const AppOptions& options);

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
};

}  // namespace rt

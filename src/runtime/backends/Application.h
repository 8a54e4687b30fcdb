#pragma once
// The entry of a program built on the runtime (the game, the demonstration): register the scenes,
// then run them with the SDL backend (a window) or headless (a fixed number of frames), and
// optionally write the last frame to a PNG.
//   chess [--headless] [--frames N] [--screenshot out.png] [--size WxH] [--scene Name] [--verbose]
// Each run's whole log is also written to a file in the data folder, beside the one before.
#include <string>
#include <vector>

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
    static constexpr const char* kLogFile = "chess.log";
    static constexpr const char* kPreviousLogFile = "chess-previous.log";
};

class Application {
public:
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

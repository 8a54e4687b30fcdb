#pragma once
// The web build's driver: the browser calls for each frame (emscripten_set_main_loop), so the
// engine and the SDL backend live on the heap past main(). Preferences are written through at
// the end of each frame that changed them and the data folder is copied to the browser's
// storage after each write; a hidden page is the application going to the background.
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/SceneManager.h"

namespace rt {

struct AppOptions;

class BrowserLoop {
public:
    // Starts the first scene and hands the frames to the browser; false when the backend
    // or the first scene could not start. Returns at once: the frames run after main() ends.
    static bool start(const std::vector<std::pair<std::string, SceneBuilder>>& scenes, const std::string& firstScene,
                      const AppOptions& options);
};

}  // namespace rt

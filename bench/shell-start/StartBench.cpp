// The way in, headless with every frame drawn and the consent already stored: from loading
// the first scene to the first frame of the board through the loading scene, as time on the
// game's clock (what a player waits, frames at 60 per second) and as the machine's time to
// compute those frames; and the frame-time percentiles while the loading bar runs.
//   bench_shell_start [runs, default 5]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/scenes/FirstScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Time.h"
#include "runtime/platform/Worker.h"
#include "runtime/store/PreferenceStore.h"

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t i = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
}

struct Run {
    double gameSeconds = 0;
    double computeMs = 0;
    int frames = 0;
    std::vector<double> loadingFrames;
};

Run startOnce() {
    rt::ProcessReset::resetAll();
    rt::Engine engine;
    rt::HeadlessBackend::Options options;
    options.drawEveryFrame = true;
    rt::HeadlessBackend backend(engine, options);
    rt::PreferenceStore::instance().setString("GDPR_npa", "npa");
    game::FirstScene::registerIn(engine.scenes());
    game::LoadingScene::registerIn(engine.scenes());
    game::GameScene::registerIn(engine.scenes());
    Run run;
    double startGame = rt::Time::time();
    auto start = Clock::now();
    engine.scenes().load(game::FirstScene::kName);
    while (engine.scenes().activeScene().name() != game::GameScene::kName && run.frames < 60 * 120) {
        auto before = Clock::now();
        backend.step();
        double ms = Millis(Clock::now() - before).count();
        if (engine.scenes().activeScene().name() == game::LoadingScene::kName) run.loadingFrames.push_back(ms);
        ++run.frames;
    }
    backend.step();  // the board's first frame
    run.computeMs = Millis(Clock::now() - start).count();
    run.gameSeconds = rt::Time::time() - startGame;
    engine.scenes().unloadAll();
    rt::Worker::joinAll();
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    auto folder = std::filesystem::temp_directory_path() / "bench-shell-start";
    std::filesystem::create_directories(folder);
    setenv("CHESS_DATA_DIR", folder.c_str(), 1);
    setenv("CHESS_SERVER_URL", "http://127.0.0.1:9", 1);  // no server: nothing waits on the network
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::setSink([](rt::LogLevel, std::string_view) {});
    std::vector<double> compute, loading;
    Run last;
    for (int i = 0; i < runs; ++i) {
        last = startOnce();
        compute.push_back(last.computeMs);
        loading.insert(loading.end(), last.loadingFrames.begin(), last.loadingFrames.end());
    }
    std::printf("start to the board's first frame: %d frames, %.2f s on the game clock\n", last.frames + 1, last.gameSeconds);
    std::printf("  computing those frames: median %.1f ms, worst %.1f ms over %d runs\n", percentile(compute, 50),
                percentile(compute, 100), runs);
    std::printf("loading-bar frames (%zu): p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", loading.size(), percentile(loading, 50),
                percentile(loading, 99), percentile(loading, 100));
    std::filesystem::remove_all(folder);
    return 0;
}

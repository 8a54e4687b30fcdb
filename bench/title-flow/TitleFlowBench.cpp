// The title scene's flow, headless with every frame drawn and paced at 60 per second of real
// time: frame-time percentiles while the title slides to the options screen and back, and while
// the exit confirmation pops in and away; then the time from Continue on the options screen to
// the first frame of the board, through the loading scene.
//   bench_title_flow [rounds, default 12]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/menus/ScreenUIManager.h"
#include "game/menus/UIEvents.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/TitleScene.h"
#include "game/shell/ChessIdentity.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/AppIdentity.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/Worker.h"

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

// Sets both the step given to the backend and the real time each frame is held to.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Nearest rank on a sorted copy, so the caller's order stays as it was; an empty list gives 0. For
// 12 values, p 50 gives 0.5 * 11 + 0.5 = 6, the seventh smallest.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t i = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
}

// One engine started on the title scene. A Title that has gone on to the board can't be used for
// slides or dialogs again, since those need the title scene to be active.
class Title {
public:
    Title() : backend_(engine_, {450, 800, kFrameSeconds, true}) {
        game::TitleScene::registerIn(engine_.scenes());
        game::LoadingScene::registerIn(engine_.scenes());
        game::GameScene::registerIn(engine_.scenes());
        engine_.scenes().load(game::TitleScene::kName);
        // These first frames after the load are stepped without timing, so they are in none of the
        // samples.
        for (int i = 0; i < 4; ++i) backend_.step();
    }
    // Runs before the members are destroyed, so the scenes unload and the workers are joined while
    // the engine and backend still exist.
    ~Title() {
        engine_.scenes().unloadAll();
        rt::Worker::joinAll();
    }

    std::vector<double> slides(int rounds) {
        std::vector<double> frames;
        for (int i = 0; i < rounds; ++i) {
            manager().OnPlayButtonClicked();
            untilSettled(frames);
            manager().OnOptionsBackButtonClicked();
            untilSettled(frames);
        }
        return frames;
    }

    // Each round gives 40 samples, 20 per direction, whatever the dialog's state: 12 rounds make
    // 480.
    std::vector<double> dialogs(int rounds) {
        std::vector<double> frames;
        for (int i = 0; i < rounds; ++i) {
            game::UIEvents::instance->ShowExitConfirmDialog();
            for (int f = 0; f < 20; ++f) frames.push_back(frame());
            game::UIEvents::instance->HideExitGameDialog();
            for (int f = 0; f < 20; ++f) frames.push_back(frame());
        }
        return frames;
    }

    // Wall time and frames from Continue to the first frame that shows the board.
    std::pair<double, int> continueToBoard() {
        manager().OnPlayButtonClicked();
        std::vector<double> ignored;
        untilSettled(ignored);
        // Taken after the slide has settled but before the click, so the click handler's own work
        // counts.
        const Clock::time_point start = Clock::now();
        manager().OnContinueButtonClickedOnOptionsScreen();
        int frames = 0;
        // The scene is looked up again on each pass because loading replaces the active one. The
        // wait ends after 7200 frames at the latest, two minutes at this pace.
        while (!engine_.scenes().activeScene().findObjectOfType<game::cgChessBoardScriptOrv>() && frames < 60 * 120) {
            frame();
            ++frames;
        }
        // The loop stops once the board object exists; this further step draws it, hence frames +
        // 1 below.
        frame();
        return {Millis(Clock::now() - start).count(), frames + 1};
    }

private:
    game::ScreenUIManager& manager() {
        return *engine_.scenes().activeScene().findObjectOfType<game::ScreenUIManager>();
    }
    void untilSettled(std::vector<double>& frames) {
        // Steps before reading the flag, so each call adds at least one sample.
        do {
            frames.push_back(frame());
        } while (manager().transitioning);
    }
    // The returned time leaves out the sleep. A 10 ms step sleeps about 6.7 ms more; a step over
    // 16.7 ms doesn't sleep, and the next frame starts its own deadline rather than catching up.
    double frame() {
        const Clock::time_point start = Clock::now();
        backend_.step();
        const double ms = Millis(Clock::now() - start).count();
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
        return ms;
    }

    // Must stay declared before backend_, whose constructor takes it; destruction then runs the
    // other way round.
    rt::Engine engine_;
    rt::HeadlessBackend backend_;
};

void report(const char* what, const std::vector<double>& frames) {
    std::printf("%-40s %8.2f %8.2f %8.2f %8zu\n", what, percentile(frames, 50), percentile(frames, 99),
                frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), frames.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    // mkdtemp writes the unique name over the X's in place, so it needs this writable string.
    std::string folder = (std::filesystem::temp_directory_path() / "bench-title-flow-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    rt::AppIdentity::install(game::chessIdentity());
    setenv("CHESS_DATA_DIR", folder.c_str(), 1);
    setenv("CHESS_SERVER_URL", "http://127.0.0.1:9", 1);  // nothing answers there
    rt::Log::setSink([](rt::LogLevel level, std::string_view line) {
        if (level == rt::LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });

    std::printf("title scene, 450x800, every frame drawn, paced at 60 fps; %d rounds; %u cores\n", rounds,
                std::thread::hardware_concurrency());
    std::printf("%-40s %8s %8s %8s %8s\n", "", "p50 ms", "p99 ms", "max ms", "frames");
    // The temporary Title lives until this statement ends, so its engine is torn down before the
    // next one is built.
    report("title <-> options slide", Title().slides(rounds));
    report("exit confirmation opening and closing", Title().dialogs(rounds));
    std::vector<double> walls, frames;
    // A quarter of the rounds but at least 3: 12 rounds give 3 runs, 20 give 5. Each needs a new
    // Title because the run leaves the title scene.
    for (int i = 0; i < std::max(3, rounds / 4); ++i) {
        auto [ms, n] = Title().continueToBoard();
        walls.push_back(ms);
        frames.push_back(n);
    }
    std::printf("\nContinue to the first frame of the board (through the loading scene), %zu runs\n", walls.size());
    std::printf("  wall p50 %.0f ms, max %.0f ms; %.0f frames (p50)\n", percentile(walls, 50),
                *std::max_element(walls.begin(), walls.end()), percentile(frames, 50));
    std::filesystem::remove_all(folder);
    return 0;
}

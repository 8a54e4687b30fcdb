// The board scene playing the opening of a game against the computer, headless with every
// frame drawn: frame-time percentiles, over the whole run and while the computer thinks,
// and the computer's reply times, at each difficulty, with the search on the worker
// (the game's default) and as a routine advanced once per frame. Frames are paced at 60
// per second of real time, as on a device, so the search shares the machine as it would there.
// Then the options: the options scene while its difficulty slider is dragged to and fro and
// a side is switched by the keyboard, and the board's menu while its music switch slides.
//   bench_game_frames [replies per level, default 6]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "chess/ai/cgEngine.h"
#include "chess/rules/cgBoard.h"
#include "game/menus/ChessLevelManager.h"
#include "game/scenes/BoardMenuPanel.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/OptionsScene.h"
#include "game/shell/ChessIdentity.h"
#include "game/ui/ToggleButton.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/platform/Worker.h"
#include "runtime/store/PreferenceStore.h"

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kMaxFramesPerReply = 60 * 600;
// White's opening; a move that the computer's replies have made impossible gives way to the
// first legal one.
const char* const kOpening[][2] = {{"e2", "e4"}, {"g1", "f3"}, {"f1", "c4"}, {"d2", "d3"}, {"b1", "c3"},
                                   {"c1", "e3"}, {"d1", "d2"}, {"a2", "a3"}, {"h2", "h3"}, {"a1", "d1"}};

struct Run {
    std::vector<double> frames;          // every frame, ms
    std::vector<double> thinkingFrames;  // frames while a search runs, ms
    std::vector<double> replies;         // from the human piece landing (the request) to the reply on the board, ms
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t i = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
}

class Game {
public:
    Game(int level, bool worker) : backend_(engine_, {450, 800, kFrameSeconds, true}) {
        game::ChessLevelManager::SetBoardMode(game::BoardMode::PlayerVsEngine);
        rt::PreferenceStore::instance().setFloat("difficultyLevel", static_cast<float>(level));
        engine_.scenes().registerScene(game::GameScene::kName, [worker](rt::Scene& scene) {
            game::GameScene::build(scene);
            scene.findObjectOfType<game::cgChessBoardScriptOrv>()->useMultiThreading = worker;
        });
        engine_.scenes().load(game::GameScene::kName);
        // The frame that builds the scene is not a frame of play.
        backend_.step();
    }
    ~Game() {
        engine_.scenes().unloadAll();
        rt::Worker::joinAll();
    }

    void play(int replies) {
        for (int i = 0; i < replies && !board().isGameOver; ++i) {
            if (!until([this] { return board().playerCanMove(); })) return;
            humanMove(i);
            const size_t answered = board()._abstractBoard->moves.size() + 1;
            // The request goes out when the human's piece has landed.
            if (!until([this] { return !board().IsAnyPieceMoving(); })) return;
            const Clock::time_point asked = Clock::now();
            if (!until([&] { return board()._abstractBoard->moves.size() >= answered || board().isGameOver; })) return;
            run_.replies.push_back(Millis(Clock::now() - asked).count());
        }
    }
    const Run& run() const { return run_; }

private:
    game::cgChessBoardScriptOrv& board() { return *engine_.scenes().activeScene().findObjectOfType<game::cgChessBoardScriptOrv>(); }
    bool searching() {
        auto* b = engine_.scenes().activeScene().findObjectOfType<game::cgChessBoardScriptOrv>();
        return b && b->_engine && !b->_engine->finished;
    }

    void frame() {
        const Clock::time_point start = Clock::now();
        const bool thinking = searching();
        backend_.step();
        const double ms = Millis(Clock::now() - start).count();
        run_.frames.push_back(ms);
        if (thinking) run_.thinkingFrames.push_back(ms);
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
    }

    template <class Condition>
    bool until(Condition done) {
        for (int i = 0; i < kMaxFramesPerReply; ++i) {
            if (done()) return true;
            frame();
        }
        std::fprintf(stderr, "gave up waiting after %d frames\n", kMaxFramesPerReply);
        return false;
    }

    void humanMove(int index) {
        chess::cgBoard& position = *board()._abstractBoard;
        std::string from = kOpening[index % std::size(kOpening)][0];
        std::string to = kOpening[index % std::size(kOpening)][1];
        chess::cgMoveList legal = position.findStrictLegalMoves(true);
        auto named = [&](const chess::cgMovePtr& m) { return position.SquareNames[m->from] == from && position.SquareNames[m->to] == to; };
        if (std::none_of(legal.begin(), legal.end(), named) && !legal.empty()) {
            from = position.SquareNames[legal.front()->from];
            to = position.SquareNames[legal.front()->to];
        }
        board().SquareDown(square(from));
        frame();
        board().SquareUp(square(to));
        frame();
    }
    game::cgSquareScriptOrv* square(const std::string& name) {
        return dynamic_cast<game::cgSquareScriptOrv*>(board()._getSquare(name));
    }

    rt::Engine engine_;
    rt::HeadlessBackend backend_;
    Run run_;
};

// "-" where no frame was seen while the computer thought: its answer came within one frame.
std::string thinking(const Run& r, double p) {
    if (r.thinkingFrames.empty()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", percentile(r.thinkingFrames, p));
    return text;
}

void report(int level, const char* mode, const Run& r) {
    double total = 0, worst = 0;
    for (double ms : r.replies) {
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("%5d  %-8s %8.2f %8.2f %8.2f %10s %10s %8zu %10.0f %10.0f\n", level, mode, percentile(r.frames, 50),
                percentile(r.frames, 99), percentile(r.frames, 100), thinking(r, 50).c_str(), thinking(r, 99).c_str(),
                r.replies.size(), r.replies.empty() ? 0 : total / static_cast<double>(r.replies.size()), worst);
    std::fflush(stdout);
}

// Interface frames: the options scene with its slider dragged and a side switched, or the
// board's menu with a switch sliding.
class Options {
public:
    static constexpr int kFrames = 600;

    Options() : backend_(engine_, {450, 800, kFrameSeconds, true}) {
        engine_.scenes().registerScene(game::OptionsScene::kName, game::OptionsScene::build);
        engine_.scenes().registerScene(game::GameScene::kName, game::GameScene::build);
    }
    ~Options() {
        engine_.scenes().unloadAll();
        rt::Worker::joinAll();
    }

    // The knob swept over the whole track once a second; Return switches White every 20 frames.
    std::vector<double> dragSlider() {
        open(game::OptionsScene::kName);
        const rt::Rect track = rectOf("DifficultySlider");
        const float y = track.y + track.height / 2;
        std::vector<double> frames;
        backend_.pressPointer({track.x + track.height / 2, y});
        for (int i = 0; i < kFrames; ++i) {
            const float phase = static_cast<float>(i % 60) / 30.0f;
            const float t = phase <= 1 ? phase : 2 - phase;
            backend_.movePointer({track.x + track.height / 2 + t * (track.width - track.height), y});
            if (i % 20 == 10) backend_.typeKey(rt::Key::Return);
            frames.push_back(frame());
        }
        backend_.releasePointer({track.x, y});
        return frames;
    }

    // The music switch flipped every 12 frames, so its knob is always on the move.
    std::vector<double> slideSwitch() {
        game::ChessLevelManager::SetBoardMode(game::BoardMode::PlayerVsPlayer);
        open(game::GameScene::kName);
        scene().findObjectOfType<game::BoardMenuPanel>()->Show(true);
        backend_.step();
        auto* music = scene().find("MusicToggle")->getComponent<game::ToggleButton>();
        std::vector<double> frames;
        for (int i = 0; i < kFrames; ++i) {
            if (i % 12 == 0) music->HandleKeyDownFromNonTouch();
            frames.push_back(frame());
        }
        return frames;
    }

private:
    rt::Scene& scene() { return engine_.scenes().activeScene(); }
    void open(const char* name) {
        engine_.scenes().load(name);
        backend_.step(2);
    }
    rt::Rect rectOf(const char* name) { return scene().find(name)->getComponent<rt::RectTransform>()->screenRect(); }
    double frame() {
        const Clock::time_point start = Clock::now();
        backend_.step();
        const double ms = Millis(Clock::now() - start).count();
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
        return ms;
    }

    rt::Engine engine_;
    rt::HeadlessBackend backend_;
};

void reportInterface(const char* what, const std::vector<double>& frames) {
    std::printf("%-34s %8.2f %8.2f %8.2f %8zu\n", what, percentile(frames, 50), percentile(frames, 99),
                percentile(frames, 100), frames.size());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int replies = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    std::string folder = (std::filesystem::temp_directory_path() / "bench-game-frames-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    rt::AppIdentity::install(game::chessIdentity());
    setenv("CHESS_DATA_DIR", folder.c_str(), 1);
    rt::Log::setSink([](rt::LogLevel level, std::string_view line) {
        if (level == rt::LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });

    std::printf("board scene, 450x800, every frame drawn, paced at 60 fps; %d computer replies per run; %u cores\n",
                replies, std::thread::hardware_concurrency());
    std::printf("%5s  %-8s %8s %8s %8s %10s %10s %8s %10s %10s\n", "level", "search", "p50 ms", "p99 ms", "max ms",
                "think p50", "think p99", "replies", "reply avg", "reply max");
    for (bool worker : {true, false}) {
        for (int level = 1; level <= 5; ++level) {
            Game game(level, worker);
            game.play(replies);
            report(level, worker ? "worker" : "routine", game.run());
        }
    }

    std::printf("\ninterface, 450x800, every frame drawn, paced at 60 fps\n");
    std::printf("%-34s %8s %8s %8s %8s\n", "scene", "p50 ms", "p99 ms", "max ms", "frames");
    reportInterface("options: slider dragged, side keyed", Options().dragSlider());
    reportInterface("board menu: switch sliding", Options().slideSwitch());
    std::filesystem::remove_all(folder);
    return 0;
}

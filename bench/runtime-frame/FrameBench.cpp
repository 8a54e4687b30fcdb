// Frame time of a scene with 100 moving sprites and 20 text labels on the headless backend
// (software rendering at 450x800), with and without drawing, and the heap allocations of a
// steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/AppIdentity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/gfx/Text.h"

namespace {

// Atomic because operator new below serves the whole program, whichever thread allocates.
std::atomic<long> gAllocations{0};

}  // namespace

// Counting replacements of the global allocation functions; GCC cannot see that the pair matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++gAllocations;
    // malloc may answer a request for zero bytes with null, which would be taken here for
    // exhausted memory, so at least one byte is asked for.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Both forms of delete must hand memory to free, since operator new took it from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Circles about its starting point, so every sprite moves every frame.
class Orbit : public rt::Component {
public:
    // The centre is taken once and each later position is computed from it, not from the last
    // position, so rounding errors do not add up and the sprite stays within 0.3 of its start.
    void start() override { centre_ = transform().position(); }
    void update() override {
        double t = rt::Time::time() + phase;
        transform().setPosition({centre_.x + 0.3f * static_cast<float>(std::cos(t)), centre_.y + 0.3f * static_cast<float>(std::sin(t)), 0});
    }
    // Offset in radians added to the time; buildScene gives sprite i the value i * 0.1, so the
    // sprites stand at different points of their circles.
    double phase = 0;

private:
    rt::Vec3 centre_;
};

void buildScene(rt::Scene& scene) {
    auto& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<rt::Camera>();
    // One 64x64 texture is made here and shared by all 100 sprites.
    auto texture = rt::Texture::fromPixels(64, 64, std::vector<std::uint32_t>(64 * 64, 0xc08040ff));
    for (int i = 0; i < 100; ++i) {
        auto& o = scene.createObject("Sprite");
        // Ten columns by ten rows: i = 37 is column 7, row 3, at x = -2.5 + 3.85 = 1.35 and y = -4
        // + 2.4 = -1.6.
        o.transform().setPosition({-2.5f + (i % 10) * 0.55f, -4 + (i / 10) * 0.8f, 0});
        auto& r = o.addComponent<rt::SpriteRenderer>();
        r.sprite = rt::Sprite::of(texture);
        // Orders run 0, 1, 2, 0 and so on, so creation order is not drawing order and the sprites
        // have to be sorted.
        r.sortingOrder = i % 3;
        o.addComponent<Orbit>().phase = i * 0.1;
    }
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<rt::Canvas>();
    for (int i = 0; i < 20; ++i) {
        auto& o = scene.createObject("Label", &canvas.transform());
        // Labels are 34 high and 38 apart, which leaves a gap of 4; the last, i = 19, is placed at
        // 20 + 722 = 742.
        o.addComponent<rt::RectTransform>().place({0.5f, 0}, {0, 20.0f + 38 * i}, {400, 34});
        o.addComponent<rt::Text>().text = "Label number " + std::to_string(i) + ": KING IN DANGER";
    }
}

struct Fixture {
    explicit Fixture(bool draw) : backend(engine, {450, 800, 1.0 / 60.0, draw}) {
        engine.scenes().registerScene("Bench", buildScene);
        engine.scenes().load("Bench");
        engine.finishFrame();
        backend.step(3);  // textures uploaded, texts rasterised, lists grown
    }
    // The scenes go first, while the engine and the backend still exist. The engine is declared
    // before the backend because the backend is constructed from it, and so it is also destroyed
    // after it.
    ~Fixture() { engine.scenes().unloadAll(); }
    rt::Engine engine;
    rt::HeadlessBackend backend;
};

// The library may call a benchmark function several times while it settles the number of
// iterations; the static flag keeps this setup to once per process. It must come before the
// Fixture is built, as frames() does.
void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    auto folder = std::filesystem::temp_directory_path() / "bench-runtime-frame";
    std::filesystem::create_directories(folder);
    rt::AppIdentity::install({.title = "Frame bench", .organisation = "RuntimeBench", .folder = "bench-runtime-frame",
                              .envPrefix = "RT_BENCH_", .fileStem = "bench"});
    // The variable's name starts with the envPrefix installed above; the two have to change
    // together.
    setenv("RT_BENCH_DATA_DIR", folder.c_str(), 1);
    // SDL's dummy driver lets the benchmark run on a machine without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::setSink([](rt::LogLevel, std::string_view) {});
}

void frames(benchmark::State& state, bool draw) {
    prepare();
    Fixture f(draw);
    // Read after the Fixture has built the scene and run its warm-up frames, so their allocations
    // are left out. The difference taken after the loop covers every allocation through operator
    // new in between: 600 over 200 frames is reported as 3.
    long allocationsBefore = gAllocations;
    long framesRun = 0;
    for (auto _ : state) {
        f.backend.step();
        ++framesRun;
    }
    state.counters["allocs/frame"] = static_cast<double>(gAllocations - allocationsBefore) / static_cast<double>(framesRun);
    // kIsRate makes the library divide the count by the measured time, which turns frames into
    // frames per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(framesRun), benchmark::Counter::kIsRate);
}

void BM_FrameUpdateOnly(benchmark::State& state) { frames(state, false); }
void BM_FrameWithDrawing(benchmark::State& state) { frames(state, true); }

BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

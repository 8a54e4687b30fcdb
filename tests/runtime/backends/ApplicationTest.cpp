#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "../support/HeadlessFixture.h"
#include "runtime/backends/Application.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Camera.h"

namespace {

bool parse(std::vector<std::string> args, rt::AppOptions& options, std::string& error) {
    args.insert(args.begin(), "chess");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return rt::Application::parseArguments(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(ApplicationArguments, UnderstoodOptions) {
    rt::AppOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "30", "--screenshot", "out.png", "--size", "800x450", "--scene", "GameScene"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 450);
    EXPECT_EQ(o.firstScene, "GameScene");
}

TEST(ApplicationArguments, RefusedOptionsSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : {Case{{"--frames"}, "needs a value"}, Case{{"--frames", "0"}, "positive"},
                          Case{{"--frames", "ten"}, "positive"}, Case{{"--size", "800"}, "WIDTHxHEIGHT"},
                          Case{{"--size", "8x8"}, "WIDTHxHEIGHT"}, Case{{"--fast"}, "unknown argument '--fast'"}}) {
        rt::AppOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

class QuitWitness : public rt::Component {
public:
    static inline int quits = 0;
    static inline long framesSeen = 0;
    void update() override { ++framesSeen; }
    void onApplicationQuit() override { ++quits; }
};

TEST(Application, RunsHeadlessForTheFramesAskedAndWritesTheScreenshot) {
    scratchFolder();
    QuitWitness::quits = 0;
    QuitWitness::framesSeen = 0;
    rt::Application app;
    app.registerScene("Only", [](rt::Scene& s) {
        auto& cam = s.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<rt::Camera>().backgroundColor = {0, 0.5f, 0, 1};
        s.createObject("Witness").addComponent<QuitWitness>();
    });
    rt::AppOptions o;
    o.headless = true;
    o.frames = 5;
    o.width = 200;
    o.height = 300;
    o.screenshotPath = (scratchFolder() / "app.png").string();
    std::filesystem::remove(o.screenshotPath);
    EXPECT_EQ(app.run(o), 0);
    EXPECT_EQ(QuitWitness::framesSeen, 5);
    EXPECT_EQ(QuitWitness::quits, 1);
    SDL_Surface* s = IMG_Load(o.screenshotPath.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 300);
    SDL_FreeSurface(s);
}

TEST(Application, AnUnknownFirstSceneFails) {
    scratchFolder();
    rt::Application app;
    app.registerScene("Only", [](rt::Scene&) {});
    rt::AppOptions o;
    o.headless = true;
    o.firstScene = "Missing";
    EXPECT_EQ(app.run(o), 1);
}

}  // namespace

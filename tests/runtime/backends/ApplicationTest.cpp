/*
 * Checks the command line parser and then whole headless runs of Application. A run builds its
 * scene inside run(), out of the test's reach, so small components report through static members
 * or the log. The rest is judged by what a run leaves behind: its exit code, the screenshot and
 * the log files.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/HeadlessFixture.h"
#include "runtime/backends/Application.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/gfx/Camera.h"

namespace {

bool parse(std::vector<std::string> args, rt::AppOptions& options, std::string& error) {
    // The first argument stands for the program's name, as in a real argv.
    args.insert(args.begin(), "chess");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not change from here on. No null
    // closes the array, so the count passed below is what bounds it.
    for (auto& a : args) argv.push_back(a.data());
    return rt::Application::parseArguments(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(ApplicationArguments, UnderstoodOptions) {
    rt::AppOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "30", "--screenshot", "out.png", "--size", "800x450", "--scene", "GameScene",
                       "--verbose"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 450);
    EXPECT_EQ(o.firstScene, "GameScene");
    EXPECT_TRUE(o.verbose);
}

TEST(ApplicationArguments, RefusedOptionsSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The numbers probe both edges of the range: 0 lies just below it, 2147483648 is one more than
    // a 32-bit int holds, and the twenty-digit one overflows 64 bits too. The size 8x8 is well
    // formed yet refused with the same message.
    for (const Case& c : {Case{{"--frames"}, "needs a value"}, Case{{"--frames", "0"}, "from 1 to 2147483647"},
                          Case{{"--frames", "ten"}, "from 1 to"}, Case{{"--frames", "2147483648"}, "from 1 to"},
                          Case{{"--frames", "99999999999999999999"}, "from 1 to"},
                          Case{{"--size", "800"}, "WIDTHxHEIGHT"},
                          Case{{"--size", "8x8"}, "WIDTHxHEIGHT"}, Case{{"--fast"}, "unknown argument '--fast'"}}) {
        rt::AppOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Counts in statics because the test never holds the component; they carry over between runs and
// have to be zeroed before each.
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
    rt::Application app(testIdentity());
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
    // A picture left by an earlier run would otherwise pass for this one's.
    std::filesystem::remove(o.screenshotPath);
    EXPECT_EQ(app.run(o), 0);
    // Each frame asked for gives exactly one update, and quitting is announced once.
    EXPECT_EQ(QuitWitness::framesSeen, 5);
    EXPECT_EQ(QuitWitness::quits, 1);
    SDL_Surface* s = IMG_Load(o.screenshotPath.c_str());
    // Must be fatal, since the size checks below read through the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 300);
    SDL_FreeSurface(s);
}

class Chatter : public rt::Component {
public:
    // Set by the test before each run, so that every run logs a text of its own.
    static inline int run = 0;
    void awake() override { rt::Log::debug("run " + std::to_string(run)); }
};

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened reads as an empty string, which makes the searches for expected
    // text fail.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Application, EachRunsLogGoesToAFileInTheDataFolderBesideTheRunBefore) {
    const auto file = scratchFolder() / "rt-test.log";
    const auto previous = scratchFolder() / "rt-test-previous.log";
    rt::Application app(testIdentity());
    app.registerScene("Only", [](rt::Scene& s) { s.createObject("Chatter").addComponent<Chatter>(); });
    rt::AppOptions o;
    o.headless = true;
    o.frames = 1;
    // Three runs are the fewest that show the older log being replaced: after the third, the
    // current file holds run 3, the previous one holds run 2, and run 1 is gone.
    for (int run : {1, 2, 3}) {
        Chatter::run = run;
        ASSERT_EQ(app.run(o), 0);
    }
    EXPECT_NE(fileText(file).find("run 3\n"), std::string::npos) << fileText(file);
    EXPECT_EQ(fileText(file).find("run 2"), std::string::npos);
    EXPECT_NE(fileText(previous).find("run 2\n"), std::string::npos) << fileText(previous);
    EXPECT_EQ(fileText(previous).find("run 1"), std::string::npos);
}

TEST(Application, AnUnknownFirstSceneFails) {
    scratchFolder();
    rt::Application app(testIdentity());
    app.registerScene("Only", [](rt::Scene&) {});
    rt::AppOptions o;
    o.headless = true;
    o.firstScene = "Missing";
    // The missing scene is reported through the exit code, where a good run gives 0.
    EXPECT_EQ(app.run(o), 1);
}

}  // namespace

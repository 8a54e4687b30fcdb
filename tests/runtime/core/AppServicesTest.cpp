// The small process-wide services: the wall clock, application settings, the random source,
// prefabs by name and the reset of process-wide state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/ModalInput.h"
#include "runtime/core/PrefabLibrary.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Random.h"
#include "runtime/core/WallClock.h"

namespace {

// Once set, the clock stands still between calls, so exact equality can be tested without
// tolerance.
TEST(WallClockTest, SetTimeMovesOnlyWhenAdvancedAndLocalTimeAddsTheOffset) {
    rt::WallClock::set(rt::WallClock::k1998);
    // The offset is in seconds and signed: five hours behind UTC is -18000.
    rt::WallClock::setLocalOffset(-5 * 3600);
    EXPECT_EQ(rt::WallClock::utcNow(), rt::WallClock::k1998);
    rt::WallClock::advance(2 * 3600 + 1);
    // Two hours and one second are 7200 + 1 = 7201. Local time is derived from the same value, so
    // it moves along and stays 18000 seconds behind.
    EXPECT_EQ(rt::WallClock::utcNow(), rt::WallClock::k1998 + 7201);
    EXPECT_EQ(rt::WallClock::localNow(), rt::WallClock::k1998 + 7201 - 5 * 3600);
    rt::WallClock::set(rt::WallClock::k1998 - 60);  // a jump back
    EXPECT_EQ(rt::WallClock::utcNow(), rt::WallClock::k1998 - 60);
    // Ends the set time, which would otherwise stay in force for later tests in this process.
    rt::WallClock::followSystem();
    EXPECT_GT(rt::WallClock::utcNow(), 1.7e9);
}

class AppSettingsTest : public ::testing::Test {
protected:
    // Settings are process-wide, so each test starts from a reset table and without the
    // environment variable, which might be inherited from the shell.
    void SetUp() override {
        rt::AppSettings::reset();
        unsetenv("RT_TEST_HOST");
        rt::AppSettings::declare("host", "https://built.in", "RT_TEST_HOST");
        // An empty variable name declares a setting that the test changes through the file alone.
        rt::AppSettings::declare("id", "app.one", "");
    }
    void TearDown() override {
        unsetenv("RT_TEST_HOST");
        rt::AppSettings::reset();
    }
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file. The temporary stream closes at the end of its statement, so the text is on
    // disk before the path is returned.
    std::string writeFile(const std::string& text) {
        auto path = std::filesystem::temp_directory_path() / ("appsettings-" + std::to_string(getpid()) + ".txt");
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(AppSettingsTest, EnvironmentBeatsFileWhichBeatsTheDefault) {
    EXPECT_EQ(rt::AppSettings::get("host"), "https://built.in");
    // One text covers the syntax: a whole-line comment, spaces around the equals sign, a trailing
    // comment, a pair without spaces, and a line without an equals sign that must not make the
    // load fail.
    std::string path = writeFile("# operator\nhost = https://from.file  # comment\nid=app.two\nnonsense line\n");
    ASSERT_TRUE(rt::AppSettings::loadFile(path));
    EXPECT_EQ(rt::AppSettings::get("host"), "https://from.file");
    EXPECT_EQ(rt::AppSettings::get("id"), "app.two");
    // Set after the file was loaded and still seen, so the variable is consulted after declaration
    // and loading, not just once at the start.
    setenv("RT_TEST_HOST", "http://127.0.0.1:8000", 1);
    EXPECT_EQ(rt::AppSettings::get("host"), "http://127.0.0.1:8000");
    // A value set in code ranks above even the environment.
    rt::AppSettings::set("host", "https://override");
    EXPECT_EQ(rt::AppSettings::get("host"), "https://override");
    std::filesystem::remove(path);
}

TEST_F(AppSettingsTest, UnknownKeysAndMissingFilesAreReportedAndChangeNothing) {
    EXPECT_EQ(rt::AppSettings::get("nothing"), "");
    EXPECT_FALSE(rt::AppSettings::loadFile("/nonexistent/settings.txt"));
    EXPECT_EQ(rt::AppSettings::get("id"), "app.one");
}

// Integer ranges include both ends, while unit() includes 0 but excludes 1.
TEST(RandomTest, ASeedRepeatsTheSequenceAndRangesHoldTheirEnds) {
    rt::Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(rt::Random::range(0, 999));
    // Seeding again restarts the sequence, so all 50 draws must match, not just the first.
    rt::Random::seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(rt::Random::range(0, 999), first[i]);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 999);
    }
    double u = rt::Random::unit();
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 1);
}

TEST(ProcessResetTest, EveryRegisteredResetRuns) {
    // Statics can be used by the lambdas without a capture, and they outlive the test, as the
    // registered resets may run later. The static flag registers the pair once even if the test is
    // repeated in one process.
    static int a = 1, b = 2;
    static bool added = rt::ProcessReset::add([] { a = 0; }) && rt::ProcessReset::add([] { b = 0; });
    ASSERT_TRUE(added);
    rt::ProcessReset::resetAll();
    EXPECT_EQ(a + b, 0);
}

class ModalInputTest : public EngineFixture {
protected:
    struct Reader : rt::Component {};
    // The owners are kept in process-wide state, so they are cleared for the next test even when
    // an assertion ended this one early.
    ~ModalInputTest() override { rt::ModalInput::reset(); }
};

// The owners form a stack. With the dialog opened first and the web view second, the button inside
// the dialog is blocked just like the game outside both, and only the reader under the web view
// gets through.
TEST_F(ModalInputTest, OnlyReadersInsideTheTopmostLiveOwnerGetTheKeys) {
    auto& game = scene().createObject("Game").addComponent<Reader>();
    rt::GameObject& dialog = scene().createObject("Dialog");
    auto& dialogButton = scene().createObject("Button", &dialog.transform()).addComponent<Reader>();
    rt::GameObject& web = scene().createObject("WebView");
    auto& webBack = scene().createObject("Back", &web.transform()).addComponent<Reader>();
    EXPECT_FALSE(rt::ModalInput::blocks(game));
    rt::ModalInput::open(dialog);
    rt::ModalInput::open(web);
    EXPECT_TRUE(rt::ModalInput::blocks(game));
    EXPECT_TRUE(rt::ModalInput::blocks(dialogButton));
    EXPECT_FALSE(rt::ModalInput::blocks(webBack));
    web.destroyImmediate();  // gone without closing
    // A destroyed owner drops out by itself, and the one opened before it is on top again.
    EXPECT_EQ(rt::ModalInput::top(), &dialog);
    EXPECT_FALSE(rt::ModalInput::blocks(dialogButton));
    dialog.setActive(false);  // a hidden owner does not hold the keys
    EXPECT_FALSE(rt::ModalInput::blocks(game));
    // The dialog is shown again before closing, so the last check tests the close and not the
    // hidden state.
    dialog.setActive(true);
    rt::ModalInput::close(dialog);
    EXPECT_FALSE(rt::ModalInput::blocks(game));
}

class PrefabLibraryTest : public EngineFixture {};

TEST_F(PrefabLibraryTest, MakesTheNamedPrefabIntoTheActiveSceneAndRefusesUnknownNames) {
    // The builder receives a root object and fills it in, placing the child in the root's own
    // scene.
    rt::PrefabLibrary::add({"Dialog", [](rt::GameObject& root) {
                                root.setName("Dialog");
                                root.scene().createObject("Page", &root.transform());
                            }});
    EXPECT_TRUE(rt::PrefabLibrary::has("Dialog"));
    rt::GameObject* made = rt::PrefabLibrary::instantiate("Dialog");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(scene().find("Dialog"), made);
    EXPECT_NE(made->findChild("Page"), nullptr);
    // An unknown name gives null and a log line, so callers have to check the result.
    EXPECT_EQ(rt::PrefabLibrary::instantiate("Missing"), nullptr);
    EXPECT_TRUE(logged("no prefab named Missing"));
}

}  // namespace

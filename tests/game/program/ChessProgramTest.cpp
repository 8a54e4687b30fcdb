/*
 * Runs the built chess program as a separate process and judges it by its exit status, its
 * standard error and the files it leaves behind. Each test gets a fresh data folder, which the
 * program receives through an environment variable and which is deleted afterwards. Tests may
 * write files there first, then call run() one or more times, and finally read the preferences,
 * logs or saved game. Runs within one test share the folder, so a later run sees what an earlier
 * one stored.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/shell/ChessIdentity.h"
#include "runtime/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Runs the chess program headless with its preferences in a folder of this test.
class ChessProgramTest : public ::testing::Test {
protected:
    // The identity is installed in the test process as well, before a test opens its own
    // PreferenceStore on the program's files.
    void SetUp() override {
        rt::AppIdentity::install(game::chessIdentity());
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and pattern holds
        // the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "chess-program-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // The exit status; what the program wrote to standard error is kept in `errors`.
    int run(const std::string& arguments) {
        const fs::path errorFile = folder / "stderr.txt";
        // The variables apply to this one command. Paths are in single quotes so that spaces
        // survive the shell, but the arguments are not, so the shell splits them and a test must
        // quote any path it passes. The dummy audio driver removes the need for a sound device.
        std::string command = "CHESS_DATA_DIR='" + folder.string() + "' SDL_AUDIODRIVER=dummy '" CHESS_PROGRAM "' " +
                              arguments + " >/dev/null 2>'" + errorFile.string() + "'";
        // system() waits for the program to end, so the error file is complete when it is read.
        // Each run overwrites the previous one's text.
        int status = std::system(command.c_str());
        std::ifstream in(errorFile);
        errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The exit code can be read from the status only after a normal exit. Anything else
        // becomes -1, which matches neither the 0 nor the 2 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::string errors;
};

TEST_F(ChessProgramTest, ModeAndLevelAreStoredAndAPictureOfTheBoardIsWritten) {
    const fs::path picture = folder / "board.png";
    ASSERT_EQ(run("--mode EngineVsPlayer --level 3 --scene GameScene --headless --frames 3 --screenshot '" + picture.string() + "'"),
              0);
    EXPECT_TRUE(fs::exists(picture));
    // The size check rules out a file that was created but left empty or nearly so.
    EXPECT_GT(fs::file_size(picture), 1000u);

    rt::PreferenceStore stored(folder.string());
    EXPECT_EQ(stored.getString("boardMode"), "EngineVsPlayer");
    EXPECT_FLOAT_EQ(stored.getFloat("difficultyLevel"), 3.0f);
}

TEST_F(ChessProgramTest, WithoutOptionsTheStoredSettingsStay) {
    ASSERT_EQ(run("--mode PlayerVsPlayer --level 2 --headless --frames 1"), 0);
    // The second run names neither mode nor level, so the values read below must be those of the
    // first.
    ASSERT_EQ(run("--headless --frames 1"), 0);
    rt::PreferenceStore stored(folder.string());
    EXPECT_EQ(stored.getString("boardMode"), "PlayerVsPlayer");
    EXPECT_FLOAT_EQ(stored.getFloat("difficultyLevel"), 2.0f);
}

// A file that can't be opened gives an empty string, not an error.
std::string textOf(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The run's whole log is in the data folder; the console shows only warnings and errors.
TEST_F(ChessProgramTest, WithoutAModeTheBoardResumesTheSavedGameAndAModeStartsANewOne) {
    const fs::path saved = folder / "saved-game";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program starts. Its two half-moves, e2e4 and e7e5, are the "2 moves" in the log line.
    std::ofstream(saved) << "chess-saved-game 1\nmode PlayerVsPlayer\nlevel 2\nturned 0\nstart -\nmoves e2e4 e7e5\nend\n";
    ASSERT_EQ(run("--headless --frames 2"), 0);
    EXPECT_EQ(textOf(folder / "chess.log").find("Resuming"), std::string::npos) << "the first scene is no board";
    ASSERT_EQ(run("--scene GameScene --headless --frames 2"), 0);
    EXPECT_NE(textOf(folder / "chess.log").find("Resuming the saved game: 2 moves"), std::string::npos);
    EXPECT_EQ(errors.find("Resuming"), std::string::npos) << "debug lines stay off the console";
    EXPECT_TRUE(fs::exists(saved));

    ASSERT_EQ(run("--scene GameScene --headless --frames 2 --verbose"), 0);
    EXPECT_NE(errors.find("Resuming the saved game: 2 moves"), std::string::npos) << errors;
    // Starting a run keeps the log of the run before it. This is therefore the log of the quiet
    // GameScene run above, which had resumed the game too.
    EXPECT_NE(textOf(folder / "chess-previous.log").find("Resuming"), std::string::npos);

    ASSERT_EQ(run("--mode PlayerVsEngine --scene GameScene --headless --frames 2"), 0);
    EXPECT_EQ(textOf(folder / "chess.log").find("Resuming"), std::string::npos);
    EXPECT_FALSE(fs::exists(saved)) << "the new game replaces the saved one";
}

TEST_F(ChessProgramTest, TheProgramStartsInTheFirstSceneAndTakesAServerAddress) {
    ASSERT_EQ(run("--server http://127.0.0.1:9 --headless --frames 2 --verbose"), 0);
    EXPECT_NE(errors.find("FirstScreenController"), std::string::npos) << errors;
    ASSERT_EQ(run("--server https://chess.example.org --scene GameScene --headless --frames 2 --verbose"), 0);
    EXPECT_EQ(errors.find("FirstScreenController"), std::string::npos) << errors;
}

// The data folder, the file's header and the variables' prefix are the game's own, so a player's
// settings from any earlier version load.
TEST_F(ChessProgramTest, AFileKeptByAnEarlierVersionStillLoads) {
    std::ofstream(folder / "preferences") << "chess-preferences 1\nf\tdifficultyLevel\t4\nend\t1\n";
    ASSERT_EQ(run("--mode PlayerVsPlayer --headless --frames 1"), 0);
    EXPECT_FALSE(fs::exists(folder / "preferences.corrupt-1")) << errors;
    const std::string text = textOf(folder / "preferences");
    // rfind with position 0 can match only at the very start, so this means "begins with the
    // header".
    EXPECT_EQ(text.rfind("chess-preferences 1\n", 0), 0u) << text;
    EXPECT_NE(text.find("f\tdifficultyLevel\t4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("s\tboardMode\tPlayerVsPlayer\n"), std::string::npos) << text;
}

TEST_F(ChessProgramTest, BadOptionsAreRefusedWithAMessageAndChangeNothing) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // The levels 0 and 6 lie just outside the range 1 to 5, and mode names are case-sensitive. The
    // "--frames zero" case puts a valid mode and level before the bad option, so it would show if
    // options were stored before the whole command line had been checked.
    const Case cases[] = {
        {"--mode Undefined --headless --frames 1", "--mode needs PlayerVsEngine"},
        {"--mode playervsengine --headless --frames 1", "--mode needs"},
        {"--level 6 --headless --frames 1", "--level needs a difficulty from 1 to 5, not '6'"},
        {"--level 0 --headless --frames 1", "--level needs"},
        {"--level two --headless --frames 1", "--level needs"},
        {"--headless --frames 1 --mode", "--mode needs a value"},
        {"--mode EngineVsEngine --level 4 --frames zero --headless", "--frames needs"},
        {"--server http://example.com --headless --frames 1", "--server needs an https address, or http on this machine"},
        {"--server file:///etc/passwd --headless --frames 1", "--server needs"},
        {"--headless --frames 1 --server", "--server needs a value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), 2) << c.arguments;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.arguments << ": " << errors;
    }
    // Opened once after all the cases, so a mode or level stored by any one of them would be found
    // here.
    rt::PreferenceStore stored(folder.string());
    EXPECT_FALSE(stored.hasKey("boardMode"));
    EXPECT_FALSE(stored.hasKey("difficultyLevel"));
}

}  // namespace

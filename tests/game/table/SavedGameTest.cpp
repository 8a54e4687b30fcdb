/*
 * Checks the saved game in three layers: as text, as moves replayed on a board, and as a file in
 * the data folder. The text tests go from a board through SavedGame::of and toText to fromText and
 * replay, and compare positions at the end. The file tests run in a temporary folder and collect
 * logged warnings, because a bad file is reported there and not to the caller.
 */
#include "game/table/SavedGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "chess/rules/cgBoard.h"
#include "game/shell/ChessIdentity.h"
#include "game/table/SavedGameFile.h"
#include "runtime/core/Log.h"

namespace game {
namespace {

// Builds the board by replaying, so the tests share the code that restores a game. Illegal input
// fails the test and gives null.
std::shared_ptr<chess::cgBoard> played(const std::string& fen, const std::vector<std::string>& moves) {
    SavedGame game;
    game.startFen = fen;
    game.moves = moves;
    std::string error;
    auto board = game.replay(error);
    EXPECT_NE(board, nullptr) << error;
    return board;
}

TEST(SavedGameTest, AGameReadsBackAsItWasWritten) {
    struct Case {
        const char* name;
        const char* fen;
        std::vector<std::string> moves;
    };
    // The rows cover castling written as the king's move (e1g1), Black moving first with a late
    // move number, a capture that is legal only through the en passant square of the start, and a
    // start without moves.
    const Case cases[] = {
        {"from the standard start", "", {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1"}},
        {"from a position of its own", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", {"e8d7", "e2e4"}},
        {"with en passant in its start", "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", {"d4e3"}},
        {"no moves from a position of its own", "4k3/8/8/8/8/8/8/4KQ2 w - - 0 1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto board = played(c.fen, c.moves);
        ASSERT_NE(board, nullptr);
        const SavedGame saved = SavedGame::of(*board, BoardMode::EngineVsPlayer, 4, true);
        std::string error;
        const std::optional<SavedGame> read = SavedGame::fromText(saved.toText(), error);
        ASSERT_TRUE(read) << error << "\n" << saved.toText();
        EXPECT_EQ(read->mode, BoardMode::EngineVsPlayer);
        EXPECT_EQ(read->level, 4);
        EXPECT_TRUE(read->turned);
        // The standard start comes back as an empty string, not as its FEN.
        EXPECT_EQ(read->startFen, c.fen);
        EXPECT_EQ(read->moves, c.moves);
        const auto replayed = read->replay(error);
        ASSERT_NE(replayed, nullptr) << error;
        // Comparing the FEN covers the whole position and not just the list of moves.
        EXPECT_EQ(replayed->toFEN(), board->toFEN());
        // Holds even for the row without moves, since its start differs from the standard one.
        EXPECT_TRUE(SavedGame::worthKeeping(*board));
    }
    EXPECT_FALSE(SavedGame::worthKeeping(chess::cgBoard())) << "a new game from the start is not kept";
}

TEST(SavedGameTest, TextThatIsNoWholeSavedGameIsRefusedWithTheReason) {
    // A valid text to cut: dropping its last five characters must be noticed as an early end.
    const std::string good = SavedGame::of(*played("", {"e2e4"}), BoardMode::PlayerVsEngine, 2, false).toText();
    struct Case {
        const char* name;
        std::string text;
        // A fragment of the reason, enough to show that the right check refused the text.
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "version"},
        {"another file", "chess-preferences 1\nend\t0\n", "version"},
        {"cut short", good.substr(0, good.size() - 5), "ends early"},
        {"no mode line", "chess-saved-game 1\nlevel 2\n", "'mode'"},
        {"unknown mode", "chess-saved-game 1\nmode Undefined\nlevel 2\nturned 0\nstart -\nmoves\nend\n", "board mode"},
        {"level out of range", "chess-saved-game 1\nmode PlayerVsEngine\nlevel 9\nturned 0\nstart -\nmoves\nend\n",
         "1 to 5"},
        {"not a move", "chess-saved-game 1\nmode PlayerVsEngine\nlevel 2\nturned 0\nstart -\nmoves e2e4 Nf3\nend\n",
         "'Nf3'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SavedGame::fromText(c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // The second e2e4 is well formed, so the text is accepted. Only the replay can see that e2 is
    // empty by then, and it counts moves from 1 in its message.
    const std::optional<SavedGame> illegal = SavedGame::fromText(
        "chess-saved-game 1\nmode PlayerVsEngine\nlevel 2\nturned 0\nstart -\nmoves e2e4 e2e4\nend\n", error);
    ASSERT_TRUE(illegal) << error;
    EXPECT_EQ(illegal->replay(error), nullptr);
    EXPECT_NE(error.find("move 2 (e2e4)"), std::string::npos) << error;
}

// Gives each test an empty data folder and gathers log lines of warning level or higher.
class SavedGameFileTest : public ::testing::Test {
protected:
    SavedGameFileTest() {
        // mkdtemp writes the final name into this string, so it has to be modifiable and end in
        // six X.
        std::string pattern = (std::filesystem::temp_directory_path() / "saved-game-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        rt::AppIdentity::install(chessIdentity());
        // The identity and this variable must be in place before the first SavedGameFile call,
        // which takes its folder from them.
        setenv("CHESS_DATA_DIR", folder_.c_str(), 1);
        previous_ = rt::Log::setSink([this](rt::LogLevel level, std::string_view line) {
            if (level >= rt::LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    ~SavedGameFileTest() override {
        // The sink points at this fixture, so the former one goes back before the members it
        // writes to are destroyed.
        rt::Log::setSink(std::move(previous_));
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::vector<std::string> warnings_;

private:
    rt::Log::Sink previous_;
};

TEST_F(SavedGameFileTest, AGameIsKeptInTheDataFolderUntilRemoved) {
    // A missing file is an ordinary state: it gives no game and, as the last check shows, no
    // warning.
    EXPECT_FALSE(SavedGameFile::read());
    EXPECT_FALSE(SavedGameFile::exists());
    const SavedGame game = SavedGame::of(*played("", {"d2d4", "d7d5"}), BoardMode::PlayerVsPlayer, 3, false);
    ASSERT_EQ(SavedGameFile::write(game), "");
    EXPECT_EQ(SavedGameFile::path(), (folder_ / "saved-game").string());
    EXPECT_TRUE(SavedGameFile::exists());
    const std::optional<SavedGame> read = SavedGameFile::read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->moves, game.moves);
    SavedGameFile::remove();
    EXPECT_FALSE(SavedGameFile::exists());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SavedGameFileTest, AnUnreadableFileIsLoggedAndKeptAside) {
    // The first line is right and the mode is not, so the file is recognised but refused.
    std::ofstream(folder_ / "saved-game") << "chess-saved-game 1\nmode Nonsense\n";
    EXPECT_FALSE(SavedGameFile::read());
    // The failed read itself moved the file away; its content stays under the new name.
    EXPECT_FALSE(SavedGameFile::exists());
    EXPECT_TRUE(std::filesystem::exists(folder_ / "saved-game.unreadable-1"));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("cannot be read"), std::string::npos) << warnings_[0];
    EXPECT_FALSE(SavedGameFile::read()) << "the next run starts without it";
    // With the file set aside, the second read finds nothing and adds no second warning.
    EXPECT_EQ(warnings_.size(), 1u);
}

}  // namespace
}  // namespace game

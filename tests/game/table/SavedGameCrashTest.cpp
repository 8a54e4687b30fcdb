/*
 * Kills a process in the middle of saving, again and again, and checks that the file still holds
 * one whole game. A forked child saves ever longer games and sends a byte after each finished one,
 * while the parent watches the folder and kills it after a chosen number of changes. The parent
 * then reads the file and compares its length with the bytes received.
 */
#include "game/table/SavedGameFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../runtime/support/FolderChanges.h"
#include "chess/rules/cgBoard.h"
#include "game/shell/ChessIdentity.h"
#include "game/table/SavedGame.h"

namespace game {
namespace {

using rt::test::kFolderChanges;
using rt::test::waitForChanges;

// Knights out and back: a game of any length, every move legal.
constexpr const char* kCycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};

SavedGame gameOf(int moves) {
    SavedGame game;
    game.mode = BoardMode::PlayerVsEngine;
    // Derives the level from the length, so a file mixing two saves shows up: 7 moves must come
    // with level 3, 8 with level 4.
    game.level = 1 + moves % 5;
    for (int i = 0; i < moves; ++i) game.moves.emplace_back(kCycle[i % 4]);
    return game;
}

// Runs in the forked child until it is killed: saves a game one move longer each time
// and reports each finished save through the pipe.
[[noreturn]] void saveForever(int fd, int from) {
    for (int moves = from + 1;; ++moves) {
        // _exit leaves at once, without running the exit handlers the child inherited from the
        // test program. The codes 2 and 3 tell a failed save from a failed report.
        if (!SavedGameFile::write(gameOf(moves)).empty()) ::_exit(2);
        char saved = 1;
        // Sent only after write has returned, so every byte stands for a finished save.
        if (::write(fd, &saved, 1) != 1) ::_exit(3);
    }
}

TEST(SavedGameCrashTest, AWriterKilledMidSaveLeavesTheOldOrTheNewGame) {
    std::string pattern = (std::filesystem::temp_directory_path() / "saved-game-crash-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    rt::AppIdentity::install(chessIdentity());
    setenv("CHESS_DATA_DIR", folder.c_str(), 1);
    ASSERT_EQ(SavedGameFile::write(gameOf(0)), "");

    int lastMoves = 0;
    // One more folder change is awaited each round, which moves the kill to a different step of
    // the save.
    for (int changes = 1; changes <= 24; ++changes) {
        // Set up before the fork, so that none of the child's changes can be missed.
        int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), kFolderChanges), 0);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(fds[1], lastMoves);
        }
        ::close(fds[1]);
        waitForChanges(watch, fds[0], changes);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(watch);
        // A child that left through _exit instead would mean a failed save or report, not a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        int acknowledged = 0;
        // The reading ends because the parent closed its own write end above and the child's went
        // with it.
        char saved;
        while (::read(fds[0], &saved, 1) == 1) ++acknowledged;
        ::close(fds[0]);

        const std::optional<SavedGame> game = SavedGameFile::read();
        ASSERT_TRUE(game) << "the saved game was torn";
        std::string error;
        ASSERT_NE(game->replay(error), nullptr) << error;
        const int moves = static_cast<int>(game->moves.size());
        EXPECT_EQ(game->level, 1 + moves % 5) << "the lines belong to one save";
        // With 10 moves before and 3 bytes received, the file must hold 13 moves, or 14 if the
        // kill came after a save but before its byte.
        EXPECT_GE(moves, lastMoves + acknowledged) << "a finished save was lost";
        EXPECT_LE(moves, lastMoves + acknowledged + 1);
        // The next child goes on from here, so lengths keep growing over the rounds.
        lastMoves = moves;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Reading sets a file it cannot parse aside under such a name, so none may be left behind.
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game

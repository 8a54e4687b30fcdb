/*
 * Checks that an interrupted game comes back and that no other game does. The saved file links two
 * lives of the scene: playing, pausing or quitting writes it, and a board opened with the static
 * resumeOnOpen flag set reads it. Opening without the flag starts a new game and drops the file.
 * Tests unload the scenes between the two openings, so what the second board shows has to come
 * from storage and not from the first board.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BoardTest.h"
#include "game/menus/LevelManager.h"
#include "game/table/SavedGameFile.h"
#include "runtime/gfx/Text.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

using test::BoardTest;

class BoardResumeTest : public BoardTest {
protected:
    // The scene opened again the way the next run opens it, with other settings stored.
    void reopenResuming() {
        engine.scenes().unloadAll();
        // Has to be set before open(), since the board looks at it while opening and clears it.
        cgChessBoardScriptOrv::resumeOnOpen = true;
        // The mode and level given here differ from those of the games against the computer, so if
        // the resumed board has the old ones, they were restored from the file.
        open(BoardMode::PlayerVsPlayer, 1, [](cgChessBoardScriptOrv& b) { b.useMultiThreading = false; });
        EXPECT_FALSE(cgChessBoardScriptOrv::resumeOnOpen) << "only the first board resumes";
    }
    static void routine(cgChessBoardScriptOrv& b) { b.useMultiThreading = false; }
};

TEST_F(BoardResumeTest, AnUnfinishedGameAgainstTheComputerResumesAsItWas) {
    open(BoardMode::PlayerVsEngine, 3, routine);
    play("e2", "e4");
    ASSERT_TRUE(waitForPlayer());
    play("d2", "d4");
    ASSERT_TRUE(waitForPlayer());
    // Kept as copies, because reopening destroys this board.
    const std::string fen = board()._abstractBoard->toFEN();
    const std::string moves = board().orvLog->text;

    reopenResuming();
    EXPECT_EQ(board()._abstractBoard->toFEN(), fen);
    // Two moves by the player and two replies.
    EXPECT_EQ(board()._abstractBoard->moves.size(), 4u);
    EXPECT_EQ(board().orvLog->text, moves);
    EXPECT_EQ(board().Mode, BoardMode::PlayerVsEngine);
    EXPECT_EQ(board().difficultyLevel(), 3);
    // Levels count from 1 and the depth table from 0, so level 3 uses entry 2.
    EXPECT_EQ(board()._engine->searchDepthStrong, cgChessBoardScriptOrv::_strongDepthDifficulties[2]);
    EXPECT_FALSE(board().boardTurned());
    EXPECT_TRUE(board().playerCanMove());
    EXPECT_EQ(board().messageLabel->text, "Your Turn");
    // The replies are the computer's choice, so the number of captures is counted from the moves
    // instead of being fixed.
    size_t captured = 0;
    for (const chess::cgMovePtr& move : board()._abstractBoard->moves) captured += move->capturedType != 0 ? 1 : 0;
    EXPECT_EQ(board()._deadPieces.size(), captured) << "the captured pieces stand beside the board again";
    for (size_t i = 0; i < 64; ++i) {
        const int8_t piece = board()._abstractBoard->squares[i];
        cgChessPieceScript* view = board()._getPieceOn(board()._abstractBoard->SquareNames[i]);
        // A missing piece counts as 0, the code of an empty square. This catches pieces left on
        // empty squares as well as absent or wrong ones.
        EXPECT_EQ(view ? static_cast<int>(view->type) : 0, piece) << board()._abstractBoard->SquareNames[i];
    }
}

// Killed while the computer thought: it thinks again, and Black's board stays turned.
TEST_F(BoardResumeTest, WhenItWasTheComputersTurnItThinksAgain) {
    open(BoardMode::EngineVsPlayer, 2, routine);
    // The computer has White here and moves first, so the player's e7-e5 is the second move.
    ASSERT_TRUE(waitForPlayer());
    tap("e7");
    tap("e5");
    // Stops while the reply is still outstanding, so the scene is unloaded with two moves made and
    // White to move.
    ASSERT_TRUE(stepUntil([this] { return board()._engineHandOff->pending(); }));
    ASSERT_EQ(board()._abstractBoard->moves.size(), 2u);

    reopenResuming();
    EXPECT_EQ(board().Mode, BoardMode::EngineVsPlayer);
    EXPECT_TRUE(board().boardTurned());
    EXPECT_TRUE(board()._abstractBoard->whiteTurnToMove());
    EXPECT_TRUE(board()._engineHandOff->pending());
    ASSERT_TRUE(waitForPlayer());
    // The two restored moves plus the one from the restarted search.
    EXPECT_EQ(board()._abstractBoard->moves.size(), 3u);
}

TEST_F(BoardResumeTest, AFinishedGameIsNotResumed) {
    // The black king is shut in by its own pawns on f7, g7 and h7, so the rook's move to a8 is
    // mate and ends the game at once.
    openAt("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", BoardMode::PlayerVsPlayer, 1);
    play("a1", "a8");
    ASSERT_TRUE(board().isGameOver);
    EXPECT_FALSE(SavedGameFile::exists());
    // The flag is set but there is no file to read. The board then falls back to the standard
    // start, not to the position this test set up.
    reopenResuming();
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
    EXPECT_EQ(code("e2"), 1) << "a new game from the standard start";
}

TEST_F(BoardResumeTest, ANewGameDropsTheSavedOne) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    ASSERT_TRUE(SavedGameFile::exists());
    engine.scenes().unloadAll();
    // Opened without resumeOnOpen, which makes it a new game.
    open(BoardMode::PlayerVsPlayer);
    EXPECT_FALSE(SavedGameFile::exists());
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
}

TEST_F(BoardResumeTest, AnUnreadableSavedGameIsKeptAsideAndAFreshGameStarts) {
    open(BoardMode::PlayerVsPlayer, 2);
    // A recognisable value that has to survive both failed resumes below.
    rt::PreferenceStore::instance().setInt("level2wins", 7);
    engine.scenes().unloadAll();
    const std::string path = SavedGameFile::path();
    // Two ways to be unreadable: the first text lacks the format altogether, while the second is
    // well formed but repeats e2e4, which cannot be played once the pawn has left e2. A file is
    // therefore refused for an impossible move too.
    for (const char* contents : {"\x01\x02 not a game", "chess-saved-game 1\nmode PlayerVsPlayer\nlevel 2\nturned 0\n"
                                                         "start -\nmoves e2e4 e2e4\nend\n"}) {
        SCOPED_TRACE(contents);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the board opens.
        std::ofstream(path, std::ios::trunc) << contents;
        reopenResuming();
        EXPECT_TRUE(board()._abstractBoard->moves.empty());
        EXPECT_TRUE(logged("The saved game cannot be read"));
        EXPECT_EQ(LevelManager::GetNumberOfWins(2), 7) << "the preferences are untouched";
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // The number goes up with each file set aside, so the second does not overwrite the first.
    EXPECT_TRUE(std::filesystem::exists(path + ".unreadable-1"));
    EXPECT_TRUE(std::filesystem::exists(path + ".unreadable-2"));
}

TEST_F(BoardResumeTest, PausingOrQuittingSavesTheGame) {
    for (bool quit : {false, true}) {
        open(BoardMode::PlayerVsPlayer);
        play("e2", "e4");
        // Playing the move has already saved the game. With that file gone, only the pause or the
        // quit can have written the one read below.
        SavedGameFile::remove();
        if (quit) {
            board().onApplicationQuit();
        } else {
            board().onApplicationPause(true);
        }
        const std::optional<SavedGame> saved = SavedGameFile::read();
        ASSERT_TRUE(saved) << quit;
        EXPECT_EQ(saved->moves, std::vector<std::string>{"e2e4"});
        engine.scenes().unloadAll();
    }
}

}  // namespace
}  // namespace game

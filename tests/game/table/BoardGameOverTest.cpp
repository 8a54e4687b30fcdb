/*
 * Plays short endings and checks what the end of a game shows, stores and leads to. The finishing
 * move brings up a popup with the result, and its Continue button leads on to the game-over screen
 * or, between two players, to the main menu through the loading scene. Results are counted per
 * difficulty level in the preference store: against the engine a play and its outcome, between two
 * players only the play, and between two engines nothing. Most positions are one move from their
 * end, so a single play() decides the game.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardTest.h"
#include "game/menus/ChessUIEVents.h"
#include "game/menus/LevelManager.h"
#include "game/shell/LoadingScreenController.h"
#include "game/table/cgGameOverScriptOrv.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/Text.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

using test::BoardTest;

class BoardGameOverTest : public BoardTest {
protected:
    // The order is plays, wins, loses, ties, and the expectations below rely on it. The defaulted
    // comparison lets EXPECT_EQ compare all four at once.
    struct Counts {
        int plays, wins, loses, ties;
        bool operator==(const Counts&) const = default;
    };
    static Counts counts(int level) {
        return {LevelManager::GetNumberOfPlays(level), LevelManager::GetNumberOfWins(level),
                LevelManager::GetNumberOfLoses(level), LevelManager::GetNumberOfTies(level)};
    }
    // Writes the keys directly, for example "level3wins", so the names must match those
    // LevelManager reads.
    static void storeCounts(int level, Counts c) {
        rt::PreferenceStore& store = rt::PreferenceStore::instance();
        const std::string key = "level" + std::to_string(level);
        store.setInt(key + "plays", c.plays);
        store.setInt(key + "wins", c.wins);
        store.setInt(key + "loses", c.loses);
        store.setInt(key + "ties", c.ties);
    }
    bool popupShown() { return board().preGameOverPopup->activeSelf(); }
    std::string popupText() { return board().preGameOverPopupText->text; }
    bool winnerShown() { return board().preGameWinWinnerImage->gameObject().activeSelf(); }
    // Also works while the screen is inactive, which lets a test read its texts before Continue
    // has been clicked.
    cgGameOverScriptOrv& screen() { return *board()._gameOverScreen->getComponent<cgGameOverScriptOrv>(); }
    // Invokes the button's handlers directly, so neither pointer input nor the button's position
    // plays a part.
    void clickContinue() { scene().find("ContinueButton")->getComponent<rt::Button>()->onClick.invoke(); }
};

// Ra8 mates: the black king is shut in by its own pawns.
constexpr const char* kBackRankMate = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

TEST_F(BoardGameOverTest, MatingTheEngineWinsAndCountsAtTheDifficulty) {
    // Starting from counts above zero shows that the result is added to them: 4 plays and 2 wins
    // become 5 and 3, while loses and ties stay as they were.
    storeCounts(3, {4, 2, 1, 1});
    openAt(kBackRankMate, BoardMode::PlayerVsEngine, 3);
    play("a1", "a8");
    ASSERT_TRUE(board().isGameOver);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popupText(), "You Won");
    EXPECT_FALSE(board().menuButton->activeSelf());
    EXPECT_TRUE(winnerShown());
    // The picture is the winner's king, White's here.
    EXPECT_EQ(board().preGameWinWinnerImage->sprite, *board().GetKing(true)->GetSprite());
    EXPECT_EQ(counts(3), (Counts{5, 3, 1, 1}));
    // Level 1 must stay empty, since the game was played at level 3.
    EXPECT_EQ(counts(1), (Counts{0, 0, 0, 0}));

    // The screen's texts are already filled in while it is hidden, so Continue only has to show
    // it.
    EXPECT_FALSE(board()._gameOverScreen->activeSelf());
    EXPECT_EQ(screen().displayText->text, "You Won");
    EXPECT_EQ(screen().difficultyLevelText->text, "DIFFICULTY: 3");
    EXPECT_EQ(screen().numberOfGamesPlayedText->text, "5");
    EXPECT_EQ(screen().numberOfWinsText->text, "3");
    // Two seconds of frames in which the engine could answer. The move count must stay at one.
    frames(120);
    EXPECT_EQ(board()._abstractBoard->moves.size(), 1u) << "nothing moves once the game is over";

    clickContinue();
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(board()._gameOverScreen->activeSelf());

    // Starts again from the position the game was opened with and not from the usual starting
    // position, so the rook is back on a1 and the player may move.
    screen().ResetBoard();
    frames(1);
    EXPECT_FALSE(board().isGameOver);
    EXPECT_FALSE(board()._gameOverScreen->activeSelf());
    EXPECT_TRUE(board().menuButton->activeSelf());
    EXPECT_EQ(board()._abstractBoard->moves.size(), 0u);
    EXPECT_EQ(code("a1"), 2) << "a new game from the position the game started at";
    EXPECT_TRUE(board().playerCanMove());
}

TEST_F(BoardGameOverTest, BeingMatedByTheEngineLosesWithoutTheWinnersKing) {
    // Here the engine has White and the mating move. The variety is off so that it plays its best
    // move, a1-a8, and not one rated nearly as high.
    openAt(kBackRankMate, BoardMode::EngineVsPlayer, 3, [](cgChessBoardScriptOrv& b) {
        b.randomizeEarlyEngineMoves = false;
    });
    ASSERT_TRUE(settle());
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(lastMove(), "a1-a8");
    EXPECT_EQ(popupText(), "You Lost");
    EXPECT_FALSE(winnerShown());
    // One play and one lose, and the winner's picture stays hidden because the player did not win.
    EXPECT_EQ(counts(3), (Counts{1, 0, 1, 0}));
    EXPECT_EQ(screen().numberOfWinsText->text, "0");
}

TEST_F(BoardGameOverTest, StalemateTiesAndMarksTheKingsSurroundings) {
    // From c7 the queen covers a7, b7 and b8, every square the king on a8 could go to, without
    // giving check.
    openAt("k7/8/8/2Q5/8/8/8/7K w - - 0 1", BoardMode::PlayerVsEngine, 2);
    play("c5", "c7");
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(popupText(), "Stalemate!");
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(counts(2), (Counts{1, 0, 0, 1}));
    // Marked are the king's three neighbouring squares and the queen's own. c8 is also attacked
    // but is not next to the king, so it stays unmarked.
    for (const char* s : {"a7", "b7", "b8", "c7"}) EXPECT_TRUE(overlayShown(s, "CheckHighlighter")) << s;
    EXPECT_FALSE(overlayShown("c8", "CheckHighlighter"));
}

// The picture stays in the test's folder for people to look at.
TEST_F(BoardGameOverTest, TheGameOverScreenPutsTheMovesViewAwayFirst) {
    openAt(kBackRankMate, BoardMode::PlayerVsEngine, 3);
    ChessUIEVents& hub = *ChessUIEVents::Find(scene());
    play("a1", "a8");
    ASSERT_TRUE(board().isGameOver);
    // Opened while the popup is up, so that Continue finds the moves view in the way and has to
    // close it before the game-over screen appears.
    hub.ShowMovesView();
    clickContinue();
    frames(2);
    EXPECT_FALSE(hub.IsMovesViewVisible());
    EXPECT_TRUE(board()._gameOverScreen->activeSelf());
    EXPECT_TRUE(backend.saveScreenshot("game-over.png"));
}

TEST_F(BoardGameOverTest, TheBackKeyOnTheGameOverScreenGoesToTheMainMenu) {
    openAt("k7/8/8/2Q5/8/8/8/7K w - - 0 1", BoardMode::PlayerVsEngine, 2);
    play("c5", "c7");
    ASSERT_TRUE(board().isGameOver);
    clickContinue();
    backend.typeKey(rt::Key::Back);
    frames(3);
    // The main menu is reached through the loading scene, so the scene name alone does not tell
    // where the way leads. The next scene's name does.
    EXPECT_EQ(scene().name(), "LoadingScene");
    EXPECT_EQ(LoadingScreenController::nextSceneName, "TitleScene");
}

TEST_F(BoardGameOverTest, TwoPlayersCountOnlyThePlayAndGoToTheMainMenu) {
    open(BoardMode::PlayerVsPlayer, 4);
    // The shortest mate there is: after f3 and g4 the queen on h4 attacks the white king, and
    // nothing can block or take it.
    play("f2", "f3");
    play("e7", "e5");
    play("g2", "g4");
    play("d8", "h4");
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(popupText(), "Black Wins");
    EXPECT_TRUE(winnerShown());
    EXPECT_EQ(board().preGameWinWinnerImage->sprite, *board().GetKing(false)->GetSprite());
    // With a person on each side there is no win or loss to record for the player, so only the
    // play is counted.
    EXPECT_EQ(counts(4), (Counts{1, 0, 0, 0}));

    clickContinue();
    frames(2);
    EXPECT_EQ(scene().name(), "LoadingScene") << "no game-over screen between two players";
    EXPECT_EQ(LoadingScreenController::nextSceneName, "TitleScene");
}

TEST_F(BoardGameOverTest, EnginesAgainstEachOtherRecordNothing) {
    // King and knight cannot force a mate against a bare king, so this ends level. The popup uses
    // the same word as for a stalemate, and nothing is stored although the game was a tie.
    openAt("4k3/8/8/8/8/8/3n4/4K3 w - - 0 1", BoardMode::EngineVsEngine, 2);
    ASSERT_TRUE(stepUntil([this] { return board().isGameOver; }));
    EXPECT_EQ(popupText(), "Stalemate!");
    EXPECT_EQ(counts(2), (Counts{0, 0, 0, 0}));
}

TEST_F(BoardGameOverTest, TooLittleMaterialLeftIsADraw) {
    openAt("4k3/8/8/8/8/8/3p4/4K1N1 w - - 0 1", BoardMode::PlayerVsPlayer, 1);
    // Taking the pawn leaves king and knight against king. Black still has legal moves, so it is
    // the lack of material that ends the game and not a stalemate, though the text is the same.
    play("e1", "d2");
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(popupText(), "Stalemate!");
    EXPECT_FALSE(board()._abstractBoard->findStrictLegalMoves(false).empty()) << "Black could still move";
    EXPECT_EQ(counts(1), (Counts{1, 0, 0, 0}));
}

TEST_F(BoardGameOverTest, FiftyQuietMovesEndTheGameAsATie) {
    // The FEN's half-move clock stands at 99. The rook's move takes nothing and moves no pawn, so
    // it makes 100, which is fifty moves by each side.
    openAt("4k3/8/8/8/8/8/8/R3K3 w - - 99 80", BoardMode::PlayerVsEngine, 3);
    play("a1", "a2");
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(popupText(), "Draw by 50-move rule");
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(counts(3), (Counts{1, 0, 0, 1}));
    // The game ended on the player's move, so the engine must not have been asked for a reply.
    EXPECT_FALSE(board()._engineHandOff->pending());
}

TEST_F(BoardGameOverTest, ThePositionForTheThirdTimeEndsTheGame) {
    open(BoardMode::PlayerVsPlayer, 2);
    // Each round brings both knights out and home again. The starting position counts as the first
    // occurrence, the end of round one as the second and the end of round two as the third.
    for (int round = 0; round < 2; ++round) {
        play("g1", "f3");
        play("g8", "f6");
        play("f3", "g1");
        // Three half-moves into the second round this position has occurred only twice, so the
        // game must still be going on.
        ASSERT_FALSE(board().isGameOver);
        play("f6", "g8");
    }
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(popupText(), "Draw by repetition");
    EXPECT_EQ(counts(2), (Counts{1, 0, 0, 0}));
}

// Without the draws two engines could shuffle their pieces for ever.
TEST_F(BoardGameOverTest, EnginesAgainstEachOtherReachAnEnd) {
    // There are no pawns, and the clock starts at 90, so ten more half-moves without a capture
    // reach the limit. Black has only a king and cannot win, which is why that result is not among
    // those accepted below.
    openAt("4k3/8/8/8/8/8/8/R3K2R w - - 90 80", BoardMode::EngineVsEngine, 1);
    ASSERT_TRUE(stepUntil([this] { return board().isGameOver; }));
    // The early moves are chosen with some variety, so the end may be any of these.
    EXPECT_TRUE(popupText() == "Draw by 50-move rule" || popupText() == "Draw by repetition" ||
                popupText() == "White Wins" || popupText() == "Stalemate!")
        << popupText();
    EXPECT_EQ(counts(1), (Counts{0, 0, 0, 0}));
}

TEST_F(BoardGameOverTest, ACapturedKingEndsTheGameForTheCapturer) {
    // A pinned knight steps aside, as only a search plays.
    open(BoardMode::PlayerVsPlayer, 1);
    auto position = fromFen("4k3/8/8/8/4n3/8/8/4RK2 b - - 0 1");
    // The knight on e4 shields its king from the rook on e1, so this move is illegal. It is made
    // on the position directly, which takes it as given, before the board starts with White to
    // move.
    position->move(std::make_shared<chess::cgSimpleMove>(position->IndexFromCellName("e4"),
                                                         position->IndexFromCellName("c3"), 0));
    board().start(position, BoardMode::PlayerVsPlayer);
    frames(1);
    play("e1", "e8");
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(popupText(), "White Wins");
    // This line would appear if the board had gone on to look for check and mate, which makes no
    // sense with a king gone.
    EXPECT_FALSE(logged("_checkGameOver isChecked")) << "decided before looking for mate";
}

TEST_F(BoardGameOverTest, ACheckMarksTheLineOfAttackAndThePlayGoesOn) {
    openAt("k7/8/8/8/8/8/8/1R2K3 w - - 0 1", BoardMode::PlayerVsPlayer);
    // The rook moves next door to the king's file and gives check from a1.
    play("b1", "a1");
    EXPECT_FALSE(board().isGameOver);
    EXPECT_EQ(board().messageLabel->text, "KING IN DANGER");
    // The marks run from the attacker to the king with both ends included, so all of a1 to a8. The
    // rook's old square b1 is not part of the line.
    for (char rank = '1'; rank <= '8'; ++rank) EXPECT_TRUE(overlayShown(std::string("a") + rank, "CheckHighlighter"));
    EXPECT_FALSE(overlayShown("b1", "CheckHighlighter"));
    EXPECT_TRUE(board()._abstractBoard->isChecked(false));
    EXPECT_FALSE(board()._abstractBoard->whiteTurnToMove());

    // Stepping out of check must clear the whole line again.
    play("a8", "b8");
    for (char rank = '1'; rank <= '8'; ++rank) EXPECT_FALSE(overlayShown(std::string("a") + rank, "CheckHighlighter"));
}

TEST_F(BoardGameOverTest, AKnightsCheckIsMarkedAlongItsRankThenTheKingsFile) {
    openAt("8/8/8/8/8/5k1N/8/K7 w - - 0 1", BoardMode::PlayerVsPlayer);
    // A knight has no straight line to the king, so the marks follow the rank from g1 to the
    // king's file at f1 and then go up through f2 to f3. The other way round the corner, over g2
    // and g3, stays unmarked.
    play("h3", "g1");
    for (const char* s : {"g1", "f1", "f2", "f3"}) EXPECT_TRUE(overlayShown(s, "CheckHighlighter")) << s;
    for (const char* s : {"g2", "g3", "h2", "e1"}) EXPECT_FALSE(overlayShown(s, "CheckHighlighter")) << s;
}

}  // namespace
}  // namespace game

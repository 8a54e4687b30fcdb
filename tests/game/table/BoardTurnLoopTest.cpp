/*
 * Drives the board scene with taps, drags, keys and direct calls, then checks the turn loop
 * against both the rules position in `_abstractBoard` and the piece views that show it. A test
 * opens a scene in a mode, plays moves, steps frames until a condition holds and reads the result
 * back by square name. Bare taps replace `play` where the moment between a move and the next turn
 * matters, because `play` waits that moment out. With `useMultiThreading` off the engine's search
 * advances with the frames, so a test can stop while a reply is still pending and change the game
 * under it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BoardTest.h"
#include "game/menus/LevelManager.h"
#include "game/menus/PiecesImageSet.h"
#include "game/table/cgEngineOrv.h"
#include "runtime/core/Input.h"
#include "runtime/gfx/Sprite.h"
#include "runtime/gfx/Text.h"
#include "runtime/platform/Platform.h"

namespace game {
namespace {

using test::BoardTest;

TEST_F(BoardTest, AgainstTheEngineWhiteHumanIsToldToMoveAndTheEngineWaits) {
    open(BoardMode::PlayerVsEngine);
    EXPECT_EQ(board().messageLabel->text, "Your Turn");
    EXPECT_TRUE(board().messageLabel->gameObject().activeSelf());
    EXPECT_TRUE(board().playerCanMove());
    // Thirty frames give an engine that wrongly took the first turn time to show a move.
    frames(30);
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
}

TEST_F(BoardTest, WithTheEngineAsWhiteItMovesFirstWithoutAMessage) {
    open(BoardMode::EngineVsPlayer);
    // These two checks must come before any further frame is stepped, while the engine still owes
    // its opening move.
    EXPECT_FALSE(board().messageLabel->gameObject().activeSelf());
    EXPECT_FALSE(board().playerCanMove());
    ASSERT_TRUE(waitForPlayer());
    EXPECT_EQ(board()._abstractBoard->moves.size(), 1u);
    EXPECT_FALSE(board()._abstractBoard->whiteTurnToMove());
}

TEST_F(BoardTest, CaptureDelaysTheNextTurnByOneSecond) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    play("d7", "d5");
    // The capture is tapped out by hand because `play` would wait until the turn had passed, and
    // the pause under test would be over.
    tap("e4");
    tap("d5");
    ASSERT_TRUE(stepUntil([this] { return !board().IsAnyPieceMoving(); }));
    EXPECT_FALSE(board().playerCanMove());
    EXPECT_TRUE(board().isInvoking("NextMove"));
    EXPECT_EQ(board()._deadPieces.size(), 1u);
    EXPECT_EQ(board()._deadBlackPieces, 1);
    // The two waits bracket the one second: after 0.9 s the turn is still held, and after 0.9 +
    // 0.15 = 1.05 s it has passed on.
    runSeconds(0.9);
    EXPECT_FALSE(board().playerCanMove());
    runSeconds(0.15);
    EXPECT_TRUE(board().playerCanMove());
    EXPECT_EQ(pieceOn("d5")->type, cgChessPieceScript::WhitePawn);
}

TEST_F(BoardTest, WithoutACaptureTheNextTurnStartsWhenThePieceArrives) {
    open(BoardMode::PlayerVsPlayer);
    tap("g1");
    tap("f3");
    ASSERT_TRUE(stepUntil([this] { return !board().IsAnyPieceMoving(); }));
    EXPECT_TRUE(board().playerCanMove());
    // A quiet move must not schedule `NextMove` at all, so the turn is already Black's in the
    // frame in which the knight arrives.
    EXPECT_FALSE(board().isInvoking("NextMove"));
}

TEST_F(BoardTest, ADraggedPieceLandsAtOnceATappedOneIsAnimated) {
    open(BoardMode::PlayerVsPlayer);
    tap("e2");
    tap("e4");
    // Checked straight after the second tap, before `settle`: the view already belongs to e4
    // although it is still travelling there.
    EXPECT_TRUE(pieceOn("e4")->isMoving);
    ASSERT_TRUE(settle());

    drag("d7", "d5");
    cgChessPieceScriptOrv* pawn = pieceOn("d5");
    ASSERT_NE(pawn, nullptr);
    // No `settle` comes between the drag and these checks, so a dragged piece that was animated to
    // its square would fail here.
    EXPECT_FALSE(pawn->isMoving);
    EXPECT_FLOAT_EQ(pawn->transform().position().x, square("d5")->transform().position().x);
    EXPECT_FLOAT_EQ(pawn->transform().position().y, square("d5")->transform().position().y);
    EXPECT_TRUE(board().playerCanMove());
    EXPECT_TRUE(board()._abstractBoard->whiteTurnToMove());
}

TEST_F(BoardTest, EveryStartCountsAGame) {
    // The counter is static and outlives a scene, so the test measures from its present value. If
    // it starts at 5, opening logs 5, the reset logs 6 and the counter ends at 7.
    const int first = cgChessBoardScriptOrv::GAME_NUMBER;
    open(BoardMode::PlayerVsPlayer);
    board().ResetBoard();
    EXPECT_TRUE(logged("####################### GAME_NUMBER=" + std::to_string(first) + "######################"));
    EXPECT_TRUE(logged("GAME_NUMBER=" + std::to_string(first + 1) + "#"));
    EXPECT_EQ(cgChessBoardScriptOrv::GAME_NUMBER, first + 2);
}

// Against the computer a take-back returns to the human's last turn; it never leaves the
// computer to move with nothing asked of it.
TEST_F(BoardTest, ATakeBackReturnsToTheHumansLastTurn) {
    struct Case {
        const char* name;
        BoardMode mode;
        bool waitForReply;
        size_t movesLeft;
    };
    // Against the computer both rows end at 0 moves: with the reply made, e4 and the answer both
    // go; while it thinks, e4 alone goes. Between two humans one half-move goes, so e4 e5 becomes
    // e4.
    for (const Case& c : {Case{"after the computer's reply", BoardMode::PlayerVsEngine, true, 0},
                          Case{"while the computer thinks", BoardMode::PlayerVsEngine, false, 0},
                          Case{"between two humans", BoardMode::PlayerVsPlayer, true, 1}}) {
        SCOPED_TRACE(c.name);
        // Without worker threads the request stays pending across frames, which lets the second
        // case stop in the middle of the search.
        open(c.mode, 3, [](cgChessBoardScriptOrv& b) { b.useMultiThreading = false; });
        tap("e2");
        tap("e4");
        if (c.mode == BoardMode::PlayerVsPlayer) {
            ASSERT_TRUE(settle());
            play("e7", "e5");
        }
        if (c.waitForReply) {
            ASSERT_TRUE(waitForPlayer());
        } else {
            ASSERT_TRUE(stepUntil([this] { return board()._engineHandOff->pending(); }));
        }
        board().TakeBack();
        // A reply that survived the take-back would arrive within these frames and raise the move
        // count.
        frames(120);
        EXPECT_EQ(board()._abstractBoard->moves.size(), c.movesLeft);
        EXPECT_FALSE(board()._engineHandOff->pending()) << "no reply is wanted";
        // With no moves left White is to move; in the game between humans e4 remains, so it is
        // Black's turn.
        EXPECT_EQ(board()._abstractBoard->whiteTurnToMove(), c.mode == BoardMode::PlayerVsEngine);
        EXPECT_TRUE(board().playerCanMove());
        EXPECT_EQ(board()._livePieces.size(), 32u);
        EXPECT_NE(pieceOn(c.movesLeft == 0 ? "e2" : "e4"), nullptr);
        engine.scenes().unloadAll();
    }
}

// The five half-moves hold two captures, exd5 and Qxd5. Taking back Nc3 must leave both victims
// beside the board in the order they fell, with 32 - 2 = 30 live views. Taking back Qxd5 then
// revives the white pawn, giving one dead piece and 31 live ones.
TEST_F(BoardTest, AfterATakeBackTheCapturedPiecesStandBesideTheBoardAgain) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    play("d7", "d5");
    play("e4", "d5");
    play("d8", "d5");
    play("b1", "c3");
    board().TakeBack();
    frames(1);
    ASSERT_EQ(board()._deadPieces.size(), 2u);
    EXPECT_EQ(board()._deadPieces[0]->type, cgChessPieceScript::BlackPawn);
    EXPECT_EQ(board()._deadPieces[1]->type, cgChessPieceScript::WhitePawn);
    for (cgChessPieceScript* piece : board()._deadPieces) {
        // A dead piece keeps its view but belongs to no square, so a lookup by square cannot find
        // it.
        EXPECT_EQ(piece->square, nullptr);
        EXPECT_TRUE(piece->dead);
    }
    EXPECT_EQ(board()._livePieces.size(), 30u);
    board().TakeBack();
    frames(1);
    EXPECT_EQ(board()._deadPieces.size(), 1u) << "the queen's capture is taken back";
    EXPECT_EQ(board()._livePieces.size(), 31u);
}

// In the second case one move has been played, but it is the computer's own. Undoing it would
// leave the computer to move with no human turn to return to, so the move count has to stay at 1.
TEST_F(BoardTest, ATakeBackWithNothingToTakeBackDoesNothing) {
    struct Case {
        const char* name;
        BoardMode mode;
    };
    for (const Case& c : {Case{"a new game between humans", BoardMode::PlayerVsPlayer},
                          Case{"the computer's first move with Black", BoardMode::EngineVsPlayer}}) {
        SCOPED_TRACE(c.name);
        open(c.mode);
        ASSERT_TRUE(waitForPlayer());
        const size_t moves = board()._abstractBoard->moves.size();
        board().TakeBack();
        frames(5);
        EXPECT_EQ(board()._abstractBoard->moves.size(), moves);
        EXPECT_TRUE(board().playerCanMove());
        engine.scenes().unloadAll();
    }
}

TEST_F(BoardTest, FlipTurnsTheBoardAndKeepsPiecesUpright) {
    open(BoardMode::PlayerVsPlayer);
    // A half turn puts e1 where d8 was.
    const rt::Vec3 d8 = square("d8")->transform().position();
    // The position of d8 was copied before this call, since the squares themselves move with the
    // board.
    board().FlipBoard();
    const rt::Vec3 e1 = square("e1")->transform().position();
    EXPECT_NEAR(e1.x, d8.x, 1e-4);
    EXPECT_NEAR(e1.y, d8.y, 1e-4);
    const rt::Vec3 upright = pieceOn("e1")->transform().rotation().eulerAngles();
    // Adding 360 before the remainder folds 0, 360 and -360 degrees into the same upright value.
    EXPECT_NEAR(std::fmod(upright.z + 360.0f, 360.0f), 0.0f, 1e-3);

    // Without a flip target the call must leave the board as it stands: e1 stays at the height d8
    // had before the first flip.
    board().flipTarget = nullptr;
    board().FlipBoard();
    EXPECT_NEAR(square("e1")->transform().position().y, d8.y, 1e-4);
}

TEST_F(BoardTest, TheMovesViewShowsTheGameInLogForm) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    play("e7", "e5");
    play("g1", "f3");
    // A full move takes one line with a leading space, and a move that Black has not answered ends
    // in a space.
    EXPECT_EQ(board().orvLog->text, "Moves:\n 1. e4 e5\n 2. Nf3 ");
}

class ClipboardTest : public BoardTest {
protected:
    // Control stays down for the two frames after the key is typed, so that the board sees both
    // together. The last frame runs with Control released, which keeps it from reaching the next
    // input.
    void withControl(rt::Key key) {
        backend.pressKey(rt::Key::LeftControl);
        backend.typeKey(key);
        frames(2);
        backend.releaseKey(rt::Key::LeftControl);
        frames(1);
    }
};

TEST_F(ClipboardTest, CopyAndPasteRoundTripTheGame) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    play("e7", "e5");
    play("g1", "f3");
    withControl(rt::Key::C);
    EXPECT_EQ(rt::Platform::clipboardText(), "1. e4 e5 2. Nf3 ");
    // A copy of the squares, not a reference, because the reset below replaces the position it is
    // compared with.
    const std::vector<int8_t> position = board()._abstractBoard->squares;

    board().ResetBoard();
    ASSERT_TRUE(board()._abstractBoard->moves.empty());
    // The clipboard still holds what the copy put there, so this paste tests that the board can
    // read its own output, including a last move without an answer.
    withControl(rt::Key::V);
    EXPECT_TRUE(logged("Pasted game from clipboard: 1. e4 e5 2. Nf3 "));
    EXPECT_EQ(board()._abstractBoard->squares, position);
    EXPECT_EQ(board()._abstractBoard->moves.size(), 3u);
    EXPECT_EQ(board().Mode, BoardMode::PlayerVsPlayer);
    EXPECT_EQ(pieceOn("f3")->type, cgChessPieceScript::WhiteKnight);
    EXPECT_EQ(pieceOn("g1"), nullptr);
    EXPECT_EQ(board().orvLog->text, "Moves:\n 1. e4 e5\n 2. Nf3 ");
}

TEST_F(ClipboardTest, APastedGameDropsTheReplyTheEngineWasThinkingAbout) {
    open(BoardMode::PlayerVsEngine, 3, [](cgChessBoardScriptOrv& b) { b.useMultiThreading = false; });
    tap("e2");
    tap("e4");
    // The paste has to arrive while the answer to e4 is still being searched; otherwise there
    // would be no outdated reply to drop.
    ASSERT_TRUE(stepUntil([this] { return board()._engineHandOff->pending(); }));
    rt::Platform::setClipboardText("1. d4 ");
    withControl(rt::Key::V);
    ASSERT_TRUE(waitForPlayer()) << "the computer answers the pasted game for Black";
    // One pasted move plus one answer. An outdated reply to e4 played as well would make the count
    // 3, and one played instead of a fresh answer is caught only if it breaks the checks below.
    ASSERT_EQ(board()._abstractBoard->moves.size(), 2u);
    EXPECT_EQ(board()._abstractBoard->SquareNames[board()._abstractBoard->moves[0]->to], "d4");
    // Piece codes are negative for Black, so this shows that the second move put a black piece on
    // its target square.
    EXPECT_LT(code(board()._abstractBoard->SquareNames[board()._abstractBoard->moves[1]->to]), 0);
    EXPECT_NE(pieceOn("d4"), nullptr);
    EXPECT_NE(pieceOn("e2"), nullptr);
}

// A pasted game with captures leaves fewer piece views; the new game after it makes the
// missing ones, which must show their pieces like the others.
TEST_F(ClipboardTest, ANewGameAfterAPastedGameShowsEveryPiece) {
    open(BoardMode::PlayerVsPlayer);
    // Two captures leave 32 - 2 = 30 views, so the reset below has to supply two more.
    rt::Platform::setClipboardText("1. e4 d5 2. exd5 Qxd5 ");
    withControl(rt::Key::V);
    ASSERT_EQ(board()._livePieces.size(), 30u);
    board().ResetBoard();
    frames(1);
    ASSERT_EQ(board()._livePieces.size(), 32u);
    const PiecesImageSet& set = *board().piecesImageSet;
    for (cgChessPieceScript* piece : board()._livePieces) {
        auto* view = static_cast<cgChessPieceScriptOrv*>(piece);
        ASSERT_NE(view->GetSprite(), nullptr) << piece->square->uniqueName;
        // The expected sprite is looked up from the piece's type, which catches a newly made view
        // that has a sprite but the wrong one. The scale is checked as well, since a view could
        // have the right picture at the wrong size.
        EXPECT_EQ(*view->GetSprite(), *set.sprites[static_cast<size_t>(cgChessPieceScriptOrv::spriteIndex(piece->type))])
            << piece->square->uniqueName;
        EXPECT_FLOAT_EQ(view->transform().localScale().x, set.scaling) << piece->square->uniqueName;
    }
}

// Marks, the message and the moves view belong to the position they were made for.
TEST_F(ClipboardTest, ATakeBackANewGameOrAPasteClearsWhatShowedThePositionBefore) {
    struct Case {
        const char* name;
        std::function<void()> replace;
    };
    // The lambdas capture the fixture and call `board()` when they run, so they act on the scene
    // opened in the current round of the loop even though they are built before it.
    const Case cases[] = {
        {"take back", [this] { board().RevertLastMove(); }},
        {"new game", [this] { board().ResetBoard(); }},
        {"paste", [this] {
             rt::Platform::setClipboardText("1. d4 ");
             withControl(rt::Key::V);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(BoardMode::PlayerVsPlayer);
        play("e2", "e4");
        play("f7", "f6");
        // With the f7 pawn on f6 the diagonal h5-g6-f7-e8 is open, so the queen gives check.
        // Selecting g7 then marks g6, where the pawn can block. Check, selection and target marks
        // are thus all showing before the position is replaced.
        play("d1", "h5");
        ASSERT_TRUE(overlayShown("e8", "CheckHighlighter"));
        ASSERT_EQ(board().messageLabel->text, "KING IN DANGER");
        tap("g7");
        ASSERT_TRUE(overlayShown("g7", "SelectedHighlighter"));
        ASSERT_TRUE(overlayShown("g6", "Highlighter2"));

        c.replace();
        frames(1);
        // The whole board is searched, not just e8, g7 and g6, so a mark that moved to another
        // square is found too.
        for (cgSquareScript* s : board()._squares) {
            for (const char* mark : {"Highlighter", "Highlighter2", "SelectedHighlighter", "CheckHighlighter"}) {
                EXPECT_FALSE(overlayShown(s->uniqueName, mark)) << s->uniqueName << " " << mark;
            }
        }
        const std::string message = board().messageLabel->text;
        // A hidden label may keep its old text; a visible one has to name the side to move.
        EXPECT_TRUE(!board().messageLabel->gameObject().activeSelf() || message == "White's Turn" ||
                    message == "Black's Turn")
            << message;
        EXPECT_EQ(board().orvLog->text.find("Qh5"), std::string::npos) << "the moves view shows the game on the board";
        engine.scenes().unloadAll();
    }
}

TEST_F(BoardTest, TheDifficultySetsTheEngineDepths) {
    struct Case {
        int level;
        int weak;
        int strong;
    };
    // The last two rows lie outside 1..5 and are held to the nearest end: level 0 gets the depths
    // of level 1, and level 9 those of level 5.
    const Case cases[] = {{1, 1, 0}, {2, 2, 2}, {3, 3, 4}, {4, 4, 4}, {5, 4, 5}, {0, 1, 0}, {9, 4, 5}};
    for (const Case& c : cases) {
        open(BoardMode::PlayerVsPlayer, c.level);
        const chess::cgEngine& engine = *board()._engine;
        EXPECT_EQ(engine.searchDepthWeak, c.weak) << "level " << c.level;
        EXPECT_EQ(engine.searchDepthStrong, c.strong) << "level " << c.level;
        EXPECT_EQ(engine.searchDepthEndGame, 4) << "level " << c.level;
    }
    EXPECT_TRUE(logged("difficultyLevel 9 is outside 1..5"));
}

TEST_F(BoardTest, EnginesAgainstEachOtherPlayShallowerAndShorterEndgames) {
    open(BoardMode::EngineVsEngine, 5);
    const chess::cgEngine& engine = *board()._engine;
    // Level 5 would otherwise give 4, 5 and 4, as in the difficulty table above, so these limits
    // show that the mode overrides the level.
    EXPECT_LE(engine.searchDepthWeak, 2);
    EXPECT_EQ(engine.searchDepthStrong, 1);
    EXPECT_EQ(engine.searchDepthEndGame, 2);
}

// Every square shows what the position holds, and no view is still on its way.
::testing::AssertionResult viewsMatchPosition(cgChessBoardScriptOrv& b) {
    const chess::cgBoard& position = *b._abstractBoard;
    size_t pieces = 0;
    for (size_t i = 0; i < position.squares.size(); ++i) {
        const std::string& name = position.SquareNames[i];
        cgChessPieceScript* view = b._getPieceOn(name);
        // Code 0 is an empty square, where a leftover view is as wrong as a missing one is
        // elsewhere.
        if (position.squares[i] == 0) {
            if (view) return ::testing::AssertionFailure() << "a view stands on the empty square " << name;
            continue;
        }
        ++pieces;
        if (!view || view->type != position.squares[i]) return ::testing::AssertionFailure() << name << " shows no piece or another";
        if (static_cast<cgChessPieceScriptOrv*>(view)->isMoving) return ::testing::AssertionFailure() << name << " still moves";
    }
    // Going through the squares cannot reveal a live view that stands on none of them. The totals
    // do: 31 live views for 30 pieces means one was left behind.
    if (b._livePieces.size() != pieces) return ::testing::AssertionFailure() << b._livePieces.size() << " live views for " << pieces;
    return ::testing::AssertionSuccess();
}

// Every move of the game was made by the side whose turn it was.
::testing::AssertionResult eachSideMovedInTurn(const chess::cgBoard& board) {
    // The replay works on a duplicate, so rewinding it leaves the game under test untouched.
    chess::cgBoard replay = board.duplicate();
    replay.revertToStart();
    for (size_t i = 0; i < board.moves.size(); ++i) {
        // The mover has to be read before the move is made, because afterwards the square it left
        // no longer tells its colour.
        const int8_t piece = replay.squares[board.moves[i]->from];
        // White's codes are positive. If move 1 started from a square holding 1 while Black was to
        // move, true would meet false and the check would fail.
        if ((piece > 0) != replay.whiteTurnToMove()) return ::testing::AssertionFailure() << "move " << i << " by the wrong side";
        replay.move(board.moves[i]->duplicate());
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ClipboardTest, TextWithoutChessChangesNothingAndSaysSo) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    const std::vector<int8_t> before = board()._abstractBoard->squares;
    rt::Platform::setClipboardText("Dear friend, see you tomorrow!");
    withControl(rt::Key::V);
    EXPECT_EQ(board()._abstractBoard->squares, before);
    EXPECT_EQ(board()._abstractBoard->moves.size(), 1u);
    // The message is checked along with the unchanged board, because a paste that failed silently
    // would leave the same position.
    EXPECT_EQ(board().messageLabel->text, cgChessBoardScriptOrv::kNothingPasted);
}

TEST_F(ClipboardTest, AMoveThatCannotBePlayedKeepsTheMovesBeforeAndSaysWhy) {
    open(BoardMode::PlayerVsPlayer);
    // The tag, the comment in braces and the variation in brackets have to be passed over. Ke3 is
    // then impossible, since the king on e1 cannot go two squares up the file. The moves e4 and e5
    // stay, and Nc6 after the bad move is not tried.
    rt::Platform::setClipboardText("[Event \"Club\"]\n1. e4 {main} e5 (1... c5) 2. Ke3 Nc6");
    withControl(rt::Key::V);
    EXPECT_EQ(board()._abstractBoard->moves.size(), 2u);
    EXPECT_EQ(board().messageLabel->text, "Stopped at 2. Ke3: no piece can make that move");
    EXPECT_TRUE(viewsMatchPosition(board()));
}

// A pasted game that is over is announced; one that leaves the computer to move gets its move.
TEST_F(ClipboardTest, APastedGameGoesOnFromWhereItStands) {
    open(BoardMode::PlayerVsPlayer, 2);
    // The shortest mate, ending with Black's queen on h4. The game is already over when it
    // arrives, so the paste itself has to trigger the announcement and count a play for level 2.
    rt::Platform::setClipboardText("1. f3 e5 2. g4 Qh4#");
    withControl(rt::Key::V);
    ASSERT_TRUE(board().isGameOver);
    EXPECT_EQ(board().preGameOverPopupText->text, "Black Wins");
    EXPECT_EQ(LevelManager::GetNumberOfPlays(2), 1);
    engine.scenes().unloadAll();

    open(BoardMode::PlayerVsEngine, 1, [](cgChessBoardScriptOrv& b) { b.useMultiThreading = false; });
    rt::Platform::setClipboardText("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    withControl(rt::Key::V);
    ASSERT_TRUE(waitForPlayer());
    // The expected count starts from `fenHistoryLength`, the part of the history that belongs to
    // the loaded position, and adds one for the computer's reply.
    ASSERT_EQ(board()._abstractBoard->moves.size(), board()._abstractBoard->fenHistoryLength + 1);
    EXPECT_TRUE(board()._abstractBoard->whiteTurnToMove());
    EXPECT_EQ(board().messageLabel->text, "Your Turn");
    EXPECT_TRUE(viewsMatchPosition(board()));
}

// Whatever arrives while a piece moves or during the pause after a capture, the views show
// the position afterwards and the computer plays only for its own side.
TEST_F(ClipboardTest, ATakeBackAPasteOrANewGameDuringAMoveLeavesNoPieceBehind) {
    struct Case {
        const char* name;
        bool duringCaptureDelay;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"take back while moving", false, [this] { board().TakeBack(); }},
        {"take back after a capture", true, [this] { board().TakeBack(); }},
        {"paste while moving", false, [this] {
             rt::Platform::setClipboardText("1. d4 d5 2. c4 ");
             withControl(rt::Key::V);
         }},
        {"paste after a capture", true, [this] {
             rt::Platform::setClipboardText("1. d4 d5 2. c4 ");
             withControl(rt::Key::V);
         }},
        {"new game while moving", false, [this] { board().ResetBoard(); }},
        {"new game after a capture", true, [this] { board().ResetBoard(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(BoardMode::PlayerVsEngine, 1, [](cgChessBoardScriptOrv& b) {
            b.useMultiThreading = false;
            // Random early moves are switched off so that the computer's replies, and with them
            // the choice between a capture and a quiet move below, do not vary through that
            // setting.
            b.randomizeEarlyEngineMoves = false;
        });
        play("e2", "e4");
        ASSERT_TRUE(waitForPlayer());
        play("d2", "d4");
        ASSERT_TRUE(waitForPlayer());
        // A capture if one is there to make, else a quiet move; then act while it plays out.
        const bool capture = code("d5") < 0 || code("e5") < 0;
        tap(capture ? (code("e5") < 0 ? "d4" : "e4") : "g1");
        tap(capture ? (code("e5") < 0 ? "e5" : "d5") : "f3");
        // When there was nothing to capture there is no pause to wait for, so a capture case then
        // acts during the movement instead.
        if (c.duringCaptureDelay && capture) {
            ASSERT_TRUE(stepUntil([this] { return !board().isNextMoveDelayCompleted; }));
        } else {
            ASSERT_TRUE(board().IsAnyPieceMoving());
        }
        c.replace();
        ASSERT_TRUE(settle());
        // Long enough for a delayed turn or an outdated reply from the replaced game to turn up
        // and spoil the position.
        frames(200);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(viewsMatchPosition(board()));
        EXPECT_TRUE(eachSideMovedInTurn(*board()._abstractBoard));
        // White is to move in all six cases: a take-back returns to the human, a new game starts
        // with White, and the pasted line ends on c4, which the computer answers for Black.
        EXPECT_TRUE(board()._abstractBoard->whiteTurnToMove());
        EXPECT_TRUE(board().playerCanMove());
        engine.scenes().unloadAll();
    }
}

TEST_F(ClipboardTest, CtrlZAndBackspaceTakeBack) {
    for (bool backspace : {false, true}) {
        open(BoardMode::PlayerVsPlayer);
        play("e2", "e4");
        play("e7", "e5");
        if (backspace) {
            backend.typeKey(rt::Key::Backspace);
            frames(2);
        } else {
            withControl(rt::Key::Z);
        }
        // One half-move is taken back and e4 remains, so a key press that was handled twice would
        // show as 0.
        EXPECT_EQ(board()._abstractBoard->moves.size(), 1u) << backspace;
        engine.scenes().unloadAll();
    }
}

TEST_F(BoardTest, TheMessageLineSaysWhoseTurnItIs) {
    open(BoardMode::PlayerVsPlayer);
    EXPECT_EQ(board().messageLabel->text, "White's Turn");
    tap("e2");
    EXPECT_EQ(board().messageLabel->text, "White's Turn") << "it stays while a piece is selected";
    tap("e4");
    ASSERT_TRUE(settle());
    EXPECT_EQ(board().messageLabel->text, "Black's Turn");
    engine.scenes().unloadAll();

    open(BoardMode::PlayerVsEngine, 3, [](cgChessBoardScriptOrv& b) { b.useMultiThreading = false; });
    tap("e2");
    EXPECT_EQ(board().messageLabel->text, "Your Turn");
    tap("e4");
    ASSERT_TRUE(stepUntil([this] { return board()._engineHandOff->pending(); }));
    // The wait is counted at 60 frames to the second, plus two spare frames for the label to
    // change.
    frames(cgChessBoardScriptOrv::kThinkingNoteSeconds * 60 + 2);
    // The search may finish before the wait ends, so the note is expected only while a reply is
    // still pending.
    if (board()._engineHandOff->pending()) {
        EXPECT_EQ(board().messageLabel->text, cgChessBoardScriptOrv::kThinkingNote);
    }
    ASSERT_TRUE(waitForPlayer());
    EXPECT_EQ(board().messageLabel->text, "Your Turn");
}

// Searched one root move per frame, a position of many moves takes longer than a moment.
TEST_F(BoardTest, AComputerThatThinksLongerThanAMomentSaysSo) {
    // Without the early-game variety: a near-best queen move chosen at random may stalemate Black.
    open(BoardMode::PlayerVsPlayer, 1, [](cgChessBoardScriptOrv& b) {
        b.useMultiThreading = false;
        b.randomizeEarlyEngineMoves = false;
    });
    // The scene was opened for two humans so that no search runs before this position is set.
    // Seven queens give White a very large number of first moves, which keeps the search going
    // long enough for the note.
    board().start(fromFen("4k3/8/8/8/8/8/8/QQQQKQQQ w - - 0 1"), BoardMode::EngineVsPlayer);
    bool announced = false;
    // The note has to be caught while the search runs, so each step records whether it was seen;
    // looking once at the end would miss it.
    ASSERT_TRUE(stepUntil([&] {
        announced = announced || board().messageLabel->text == cgChessBoardScriptOrv::kThinkingNote;
        return !board()._engineHandOff->pending();
    }));
    EXPECT_TRUE(announced);
    frames(1);
    EXPECT_NE(board().messageLabel->text, cgChessBoardScriptOrv::kThinkingNote) << "the note goes with the search";
}

TEST_F(BoardTest, PlayingBlackAgainstTheComputerTurnsTheBoard) {
    open(BoardMode::EngineVsPlayer);
    EXPECT_TRUE(board().boardTurned());
    // Screen height grows upwards, so a greater y for e1 puts White's side at the top.
    EXPECT_GT(screenOf("e1").y, screenOf("e8").y) << "Black's pieces at the bottom";
    ASSERT_TRUE(waitForPlayer());
    for (cgChessPieceScript* piece : board()._livePieces) {
        const float z = piece->transform().rotation().eulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0.0f, 1e-3) << "upright";
    }
    // A reset keeps the mode and so the turned board; starting with the human as White turns it
    // back.
    board().ResetBoard();
    EXPECT_TRUE(board().boardTurned());
    board().start(nullptr, BoardMode::PlayerVsEngine);
    EXPECT_FALSE(board().boardTurned());
    EXPECT_LT(screenOf("e1").y, screenOf("e8").y);
}

}  // namespace
}  // namespace game

// Whole stretches of play as a person goes through them: every move by touches at the
// squares' places on the screen, and the board's own buttons for what comes after.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BoardTest.h"
#include "chess/ai/cgEngine.h"
#include "chess/ai/cgEngine.h"
#include "chess/rules/cgCastlingMove.h"
#include "game/menus/LevelManager.h"
#include "game/table/EngineMoveChoice.h"
#include "game/table/cgGameOverScriptOrv.h"
#include "runtime/core/Input.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Text.h"
#include "runtime/platform/Platform.h"

namespace game {
namespace {

class BoardPlayThroughTest : public test::BoardTest {
protected:
    // The same random choices in every run.
    static void seeded(cgChessBoardScriptOrv& b) {
        auto random = std::make_shared<std::mt19937>(5);
        b.moveChoice = EngineMoveChoice(
            [random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*random); });
    }
    // The square a person touches to play the move: the rook's for castling.
    std::string target(const chess::cgMovePtr& move) {
        const chess::cgBoard& b = *board()._abstractBoard;
        const auto* castling = dynamic_cast<const chess::cgCastlingMove*>(move.get());
        return b.SquareNames[castling ? castling->secondFrom : move->to];
    }
    // The move of a player who looks further ahead than the computer at level 1 does.
    chess::cgMovePtr playersChoice() {
        chess::cgBoard& b = *board()._abstractBoard;
        chess::cgMoveList rated;
        player.makeMove(b.duplicate(), b.whiteTurnToMove(), [&](chess::cgMoveList& moves) { rated = moves; }, {}, false);
        // The search rates moves of its own copy; the board's own record of the move is played.
        for (const chess::cgMovePtr& move : b.findStrictLegalMoves(b.whiteTurnToMove())) {
            if (!rated.empty() && move->from == rated.front()->from && move->to == rated.front()->to) return move;
        }
        ADD_FAILURE() << "the player found no move";
        return b.findStrictLegalMoves(b.whiteTurnToMove()).front();
    }

    std::string name(std::uint8_t square) { return board()._abstractBoard->SquareNames[square]; }
    void withControl(rt::Key key) {
        backend.pressKey(rt::Key::LeftControl);
        backend.typeKey(key);
        frames(2);
        backend.releaseKey(rt::Key::LeftControl);
        frames(1);
    }

    // Shallower players never finish: the rules know no repetition or fifty-move draw, and
    // at level 1 the computer cannot mate even a player who taps at random.
    chess::cgEngine player{3, 4};
};

TEST_F(BoardPlayThroughTest, AWholeGameAgainstTheComputerByTapsThenANewOneFromTheResultScreen) {
    open(BoardMode::PlayerVsEngine, 1, seeded);
    int humanMoves = 0;
    while (!board().isGameOver && humanMoves < 300) {
        ASSERT_TRUE(stepUntil([this] { return board().playerCanMove() || board().isGameOver; }));
        if (board().isGameOver) break;
        const chess::cgMovePtr move = playersChoice();
        const size_t before = board()._abstractBoard->moves.size();
        const std::string from = name(move->from), to = target(move);
        tap(from);
        tap(to);
        ASSERT_EQ(board()._abstractBoard->moves.size(), before + 1) << "move " << humanMoves << ": " << from << "-" << to;
        ++humanMoves;
        ASSERT_TRUE(settle());
        frames(1);  // an en passant capture leaves the board in the frame after
        // Every piece in play stands on the square the position gives it.
        const chess::cgBoard& b = *board()._abstractBoard;
        size_t occupied = 0;
        for (size_t i = 0; i < b.squares.size(); ++i) {
            if (b.squares[i] == 0) continue;
            ++occupied;
            cgChessPieceScriptOrv* piece = pieceOn(b.SquareNames[i]);
            ASSERT_NE(piece, nullptr) << b.SquareNames[i];
            EXPECT_EQ(static_cast<int>(piece->type), b.squares[i]) << b.SquareNames[i];
        }
        EXPECT_EQ(board()._livePieces.size(), occupied);
    }
    ASSERT_TRUE(board().isGameOver) << "after " << humanMoves << " moves" << board()._abstractBoard->boardToString();
    const std::string result = board().preGameOverPopupText->text;
    EXPECT_TRUE(result == "You Won" || result == "You Lost" || result == "Stalemate!") << result;
    EXPECT_EQ(LevelManager::GetNumberOfPlays(1), 1);

    tapElement(*scene().find("ContinueButton"));
    ASSERT_TRUE(board()._gameOverScreen->activeSelf());
    auto& screen = *board()._gameOverScreen->getComponent<cgGameOverScriptOrv>();
    EXPECT_EQ(screen.displayText->text, result);
    EXPECT_EQ(screen.numberOfGamesPlayedText->text, "1");

    tapElement(screen.ResetButton->gameObject());
    EXPECT_FALSE(board()._gameOverScreen->activeSelf());
    EXPECT_FALSE(board().isGameOver);
    EXPECT_EQ(board()._livePieces.size(), 32u);
    EXPECT_EQ(board().messageLabel->text, "Your Turn");
    ASSERT_TRUE(board().playerCanMove());
    tap("d2");
    tap("d4");
    EXPECT_EQ(lastMove(), "d2-d4") << "the new game takes touches";
}

TEST_F(BoardPlayThroughTest, TwoPlayersTakeBackTurnTheBoardAndCarryTheGameOverTheClipboard) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    drag("d7", "d5");
    ASSERT_TRUE(settle());
    play("e4", "d5");
    const std::vector<int8_t> afterCapture = board()._abstractBoard->squares;
    play("d8", "d5");
    ASSERT_EQ(board()._deadPieces.size(), 2u);

    board().RevertLastMove();
    frames(1);
    EXPECT_EQ(board()._abstractBoard->squares, afterCapture);
    EXPECT_EQ(pieceOn("d8")->type, cgChessPieceScript::BlackQueen);
    EXPECT_EQ(pieceOn("d5")->type, cgChessPieceScript::WhitePawn);
    play("d8", "d5");
    EXPECT_EQ(lastMove(), "d8-d5");

    board().FlipBoard();
    frames(1);
    EXPECT_GT(screenOf("a1").y, screenOf("a8").y) << "White's side is on top";
    play("b1", "c3");
    drag("d5", "e5");
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastMove(), "d5-e5");
    EXPECT_TRUE(overlayShown("e1", "CheckHighlighter")) << "Qe5+ marks the line to the king";
    board().FlipBoard();
    frames(1);
    EXPECT_LT(screenOf("a1").y, screenOf("a8").y);

    withControl(rt::Key::C);
    const std::string copied = rt::Platform::clipboardText();
    EXPECT_EQ(copied, "1. e4 d5 2. exd5 Qxd5 3. Nc3 Qe5 ");
    const std::vector<int8_t> position = board()._abstractBoard->squares;
    board().ResetBoard();
    frames(1);
    withControl(rt::Key::V);
    EXPECT_EQ(board()._abstractBoard->squares, position);
    ASSERT_EQ(board()._deadPieces.size(), 2u) << "a pasted game shows the pieces its moves captured";
    EXPECT_EQ(board()._deadPieces[0]->type, cgChessPieceScript::BlackPawn);
    EXPECT_EQ(board()._deadPieces[1]->type, cgChessPieceScript::WhitePawn);
    play("f1", "e2");
    EXPECT_EQ(lastMove(), "f1-e2") << "the pasted game goes on by touch";
    EXPECT_EQ(board().orvLog->text, "Moves:\n 1. e4 d5\n 2. exd5 Qxd5\n 3. Nc3 Qe5\n 4. Be2 ");
}

}  // namespace
}  // namespace game

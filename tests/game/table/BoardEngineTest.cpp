/*
 * Follows an engine move from the request to the piece on the board. A request searches a copy of
 * the position, on a worker thread or spread over frames, and its move list comes back through the
 * hand-off while frames are stepped, so the tests wait with stepUntil(). The parameterised tests
 * run that whole path in both ways. Others skip the search and give _engineCallback a list of
 * their own, which shows how a candidate is checked, replaced or picked at random.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "BoardTest.h"
#include "chess/rules/cgNotation.h"
#include "game/table/cgEngineOrv.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {
namespace {

using test::BoardTest;

class BoardEngineTest : public BoardTest {
protected:
    EngineHandOff& handOff() { return *board()._engineHandOff; }
    // The search gets a duplicate, so the moves it tries never touch the position on the table.
    std::shared_ptr<chess::cgBoard> copy() { return std::make_shared<chess::cgBoard>(board()._abstractBoard->duplicate()); }
    // Looks only among the strictly legal moves of the side to move and returns the first that
    // joins the two squares. If there is none, it records a failure and returns null.
    chess::cgMovePtr legal(const std::string& from, const std::string& to) {
        chess::cgBoard& b = *board()._abstractBoard;
        for (const chess::cgMovePtr& m : b.findStrictLegalMoves(b.whiteTurnToMove())) {
            if (b.SquareNames[m->from] == from && b.SquareNames[m->to] == to) return m;
        }
        ADD_FAILURE() << "no legal move " << from << "-" << to;
        return nullptr;
    }
    // Reads the colour of the mark whether or not it is shown, so check overlayShown() first when
    // that matters.
    rt::Color markTint(const std::string& squareName) {
        return square(squareName)->transform().find("Highlighter")->gameObject().getComponent<rt::SpriteRenderer>()->color;
    }
    // Makes it the engine's turn without asking it: the tests hand it their own lists.
    void engineToMoveAsWhite() {
        // In this mode the engine plays White, so with White to move the player is locked out, as
        // the second assertion confirms.
        board().Mode = BoardMode::EngineVsPlayer;
        ASSERT_TRUE(board()._abstractBoard->whiteTurnToMove());
        ASSERT_FALSE(board().playerCanMove());
    }
};

class EngineModeTest : public BoardEngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void openInMode(BoardMode mode) {
        // GetParam() is static, so the lambda needs no capture. True selects the worker thread,
        // false the search spread over frames.
        open(mode, 2, [](cgChessBoardScriptOrv& b) { b.useMultiThreading = GetParam(); });
    }
};

TEST_P(EngineModeTest, TheReplyArrivesThroughTheHandOff) {
    openInMode(BoardMode::PlayerVsEngine);
    tap("e2");
    tap("e4");
    // The request need not be out right after the second tap, so wait for it first. Otherwise the
    // counting loop below could end before the search had begun.
    ASSERT_TRUE(stepUntil([this] { return handOff().pending(); }));
    int framesThinking = 0;
    while (handOff().pending() && framesThinking < 100000) {
        frames(1);
        ++framesThinking;
    }
    ASSERT_TRUE(waitForPlayer());
    EXPECT_EQ(board()._abstractBoard->moves.size(), 2u);
    EXPECT_TRUE(board()._abstractBoard->whiteTurnToMove());
    if (GetParam()) {
        EXPECT_TRUE(logged("Making engine move, with multithreading: True"));
        EXPECT_TRUE(logged("Starting thread."));
        // This line is written by the worker's own thread and may come after the reply has been
        // played, so it is waited for.
        EXPECT_TRUE(stepUntil([this] { return logged("Worker thread done and done. "); }));
    } else {
        EXPECT_TRUE(logged("Making engine move, with multithreading: False"));
        // After 1. e4 Black has 20 moves, 16 with pawns and 4 with knights. The search takes one
        // of them per frame, hence at least 20 frames below.
        EXPECT_TRUE(logged("Callback and added moves: 20"));
        EXPECT_GE(framesThinking, 20) << "one root move per frame";
    }
}

TEST_P(EngineModeTest, OnlyTheLaterOfTwoRequestsIsAnswered) {
    openInMode(BoardMode::PlayerVsPlayer);
    int first = 0;
    int second = 0;
    // With two players the board asks for no engine move itself, so these two requests are the
    // only ones. Each has its own copy of the position and its own counter.
    board().MakeEngineMove(copy(), true, [&](chess::cgMoveList&) { ++first; });
    board().MakeEngineMove(copy(), true, [&](chess::cgMoveList&) { ++second; });
    ASSERT_TRUE(stepUntil([this] { return !handOff().pending(); }));
    // Gives a late answer to the first request time to turn up before the counters are read.
    frames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
}

TEST_P(EngineModeTest, TheThinkingIndicatorAndLoadBarFollowTheSearch) {
    openInMode(BoardMode::PlayerVsEngine);
    auto& engine = dynamic_cast<cgEngineOrv&>(*board()._engine);
    EXPECT_FALSE(engine.engineMoveIndicator->activeSelf());
    tap("e2");
    tap("e4");
    ASSERT_TRUE(stepUntil([&] { return engine.engineMoveIndicator->activeSelf(); }));
    // One progress value is shown per frame, so after a worker's search the bar may still be filling.
    float progress = 0;
    bool grew = true;
    // Ends only when the answer has been handed over and the bar is full. The bound of 1000 frames
    // keeps a stuck bar from hanging the run.
    for (int i = 0; i < 1000 && (handOff().pending() || progress < 1.0f); ++i) {
        frames(1);
        const float now = board().engineProgressBar->transform().localScale().x;
        // Once the bar has shrunk in any frame this stays false. Standing still is allowed.
        grew = grew && now >= progress;
        progress = now;
    }
    EXPECT_TRUE(grew);
    EXPECT_FLOAT_EQ(progress, 1.0f);
    EXPECT_FALSE(engine.engineMoveIndicator->activeSelf());
}

// Runs each parameterised test twice and puts Routine or Worker in its name.
INSTANTIATE_TEST_SUITE_P(WorkerAndRoutine, EngineModeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Worker" : "Routine"; });

TEST_F(BoardEngineTest, ACandidateThatFailsTheLegalityCheckIsReplaced) {
    // Opened for two players so that no search starts by itself. The engine's turn is set up
    // afterwards.
    openAt("3rk3/8/8/8/8/8/8/4K3 w - - 0 1", BoardMode::PlayerVsPlayer);
    // With the variety off the list is tried from its front, so the illegal king move is certain
    // to be the first candidate.
    board().randomizeEarlyEngineMoves = false;
    engineToMoveAsWhite();
    // Kd1 walks into the rook's file.
    chess::cgMoveList moves{std::make_shared<chess::cgSimpleMove>(60, 59, 0), legal("e1", "f1")};
    board()._engineCallback(moves);
    EXPECT_EQ(lastMove(), "e1-f1");
    EXPECT_EQ(code("d1"), 0) << "the king did not walk into the rook's file";
    EXPECT_EQ(board()._abstractBoard->moves.size(), 1u);
    EXPECT_FALSE(board()._abstractBoard->whiteTurnToMove());
}

TEST_F(BoardEngineTest, WhenEveryCandidateFailsTheEndOfGameIsChecked) {
    openAt("3rk3/8/8/8/8/8/8/4K3 w - - 0 1", BoardMode::PlayerVsPlayer);
    engineToMoveAsWhite();
    // White still has legal moves here, such as e1-f1, but the list does not offer them. The board
    // plays nothing of its own and only checks whether the game is over.
    chess::cgMoveList moves{std::make_shared<chess::cgSimpleMove>(60, 59, 0)};
    board()._engineCallback(moves);
    EXPECT_TRUE(logged("_engineCallback 1d2"));
    EXPECT_TRUE(logged("_checkGameOver DONE"));
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
}

TEST_F(BoardEngineTest, EarlyMovesVaryAmongTheNearBestLaterTheBestIsPlayed) {
    open(BoardMode::PlayerVsPlayer);
    engineToMoveAsWhite();
    std::vector<std::pair<int, int>> asked;
    // Replaces the random choice with one that notes the range it was asked for and takes the
    // upper end, which makes the outcome predictable.
    board().moveChoice = EngineMoveChoice([&](int low, int high) {
        asked.emplace_back(low, high);
        return high;
    });
    // Needs one value for each move. The list is a copy but its moves are shared pointers, so the
    // ratings are written to the moves themselves.
    auto rate = [](chess::cgMoveList list, std::initializer_list<int> values) {
        auto v = values.begin();
        for (auto& m : list) m->val = *v++;
        return list;
    };
    // The best is 60, so the limit is 60 - 23 = 37. The third move just qualifies and the fourth,
    // at 36, does not, which leaves indices 0 to 2 to choose from.
    chess::cgMoveList early = rate({legal("e2", "e4"), legal("d2", "d4"), legal("g1", "f3"), legal("b1", "c3")},
                                   {60, 50, 37, 36});
    board()._engineCallback(early);
    EXPECT_EQ(lastMove(), "g1-f3") << "the last move within 23 points of the best";
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 2}}));

    auto tenHalfMoves = std::make_shared<chess::cgBoard>();
    chess::cgNotation game(*tenHalfMoves);
    // Five moves by each side, ten half-moves in all, with White to move and free to castle.
    game.Read("1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. d3 d6 5. Nc3 Nf6 ");
    tenHalfMoves->LoadGame(game);
    board().start(tenHalfMoves, BoardMode::PlayerVsPlayer);
    engineToMoveAsWhite();
    asked.clear();
    // The ratings differ by one point, so both moves would qualify under the early rule. Playing
    // e1-g1 without asking for a number shows that the rule no longer applies.
    chess::cgMoveList late = rate({legal("e1", "g1"), legal("a2", "a3")}, {60, 59});
    board()._engineCallback(late);
    EXPECT_EQ(lastMove(), "e1-g1");
    EXPECT_TRUE(asked.empty());
}

TEST_F(BoardEngineTest, AHintMarksTheBestMovesSquaresAndPlaysNothing) {
    open(BoardMode::PlayerVsPlayer, 2);
    board().SuggestMove();
    board().SuggestMove();
    EXPECT_EQ(countLogged("Making engine move"), 1) << "no second hint while the engine thinks";
    tap("e2");
    EXPECT_EQ(board()._downPiece, nullptr) << "no input while the engine thinks";
    ASSERT_TRUE(stepUntil([this] { return !handOff().pending(); }));
    int marked = 0;
    // Goes over the whole board, so a mark on a wrong square would raise the count above two, the
    // start and target squares of the hint.
    for (cgSquareScript* s : board()._squares) {
        if (!overlayShown(s->uniqueName, "Highlighter")) continue;
        ++marked;
        EXPECT_EQ(markTint(s->uniqueName), cgChessBoardScript::kHintColor) << s->uniqueName << " is marked green";
    }
    EXPECT_EQ(marked, 2);
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
    EXPECT_TRUE(board().playerCanMove());

    play("d2", "d4");
    ASSERT_TRUE(overlayShown("d4", "Highlighter"));
    EXPECT_NE(markTint("d4"), cgChessBoardScript::kHintColor) << "the last-move mark keeps its own look";
    EXPECT_NE(markTint("d4"), square("d4")->recentMoveColor);
}

TEST_F(BoardEngineTest, TheComputerAgainstItselfPlaysAGameToItsEnd) {
    // Seeded: the rules know no repetition or fifty-move draw, so some games between two
    // engines go on for ever; this one ends.
    open(BoardMode::EngineVsEngine, 1, [](cgChessBoardScriptOrv& b) {
        // Held by shared pointer so that copies of the lambda draw from one sequence and do not
        // each start again at the seed.
        auto random = std::make_shared<std::mt19937>(11);
        b.moveChoice = EngineMoveChoice(
            [random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*random); });
    });
    // At 60 frames per second this allows 2000 s of game time.
    ASSERT_TRUE(stepUntil([this] { return board().isGameOver; }, 120000));
    EXPECT_GT(board()._abstractBoard->moves.size(), 2u);
    EXPECT_TRUE(board().preGameOverPopup->activeSelf());
}

}  // namespace
}  // namespace game

/*
 * Checks how a piece view looks and moves, one piece at a time and without a board controller.
 * Appearance follows from the type code and the sprite set; movement starts with moveToSquare and
 * is then advanced by runSeconds, which plays the frames. Completion callbacks count or record
 * what they see, so the tests can tell when a move ended and in what state. Resting pieces take
 * their depth from their height on the screen, moving ones a depth of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ViewFixture.h"
#include "runtime/core/Time.h"

namespace game {
namespace {

using test::ViewFixture;
using Type = cgChessPieceScript::Type;

class PieceViewTest : public ViewFixture {
protected:
    rt::Vec3 at(const cgChessPieceScriptOrv& piece) const { return piece.transform().position(); }
    int order(const cgChessPieceScriptOrv& piece) const {
        return piece.gameObject().getComponent<rt::SpriteRenderer>()->sortingOrder;
    }
};

TEST_F(PieceViewTest, SpritesFollowTheSetOrderAndObjectsAreNamedAfterTheirType) {
    struct Case {
        int type;
        int sprite;
        const char* name;
    };
    // Black codes map to code + 6 and white ones to code + 5, so -6 gives 0, -1 gives 5, 1 gives 6
    // and 6 gives 11. Code 0 has no name but still shows sprite 6.
    const Case cases[] = {{-6, 0, "BlackKing"},  {-5, 1, "BlackQueen"}, {-4, 2, "BlackBishop"}, {-3, 3, "BlackKnight"},
                          {-2, 4, "BlackRook"},  {-1, 5, "BlackPawn"},  {1, 6, "WhitePawn"},    {2, 7, "WhiteRook"},
                          {3, 8, "WhiteKnight"}, {4, 9, "WhiteBishop"}, {5, 10, "WhiteQueen"},  {6, 11, "WhiteKing"},
                          {0, 6, "ERROR"}};
    // One piece takes all the types in turn, so each change must replace both name and sprite of
    // the one before.
    cgChessPieceScriptOrv& piece = makePiece(Type::WhitePawn, makeSquare("e2"));
    for (const Case& c : cases) {
        piece.SetType(c.type);
        EXPECT_EQ(piece.gameObject().name(), c.name) << c.type;
        ASSERT_NE(piece.GetSprite(), nullptr);
        EXPECT_EQ(*piece.GetSprite(), pieceSprites[c.sprite]) << c.type;
    }
}

TEST_F(PieceViewTest, ACodeOutsideTheSetKeepsTheSpriteItShows) {
    cgChessPieceScriptOrv& piece = makePiece(Type::BlackQueen, makeSquare("d8"));
    // Codes 7 and -7 lie just past both ends of the twelve sprites. The name changes all the same,
    // while the black queen's sprite 1 stays.
    for (int code : {7, -7, 100}) {
        piece.SetType(code);
        EXPECT_EQ(piece.gameObject().name(), "ERROR");
        EXPECT_EQ(*piece.GetSprite(), pieceSprites[1]);
    }
}

TEST_F(PieceViewTest, ASetsScalingSizesTheViewWhileTheTouchBoxStaysSixTenthsOfAUnit) {
    cgChessPieceScriptOrv& piece = makePiece(Type::WhiteRook, makeSquare("a1"));
    set.scaling = 2;
    // makePiece applied the set with its former scaling, so the set has to be given again for the
    // new value to count.
    piece.SetSpriteSet(&set);
    EXPECT_EQ(piece.transform().localScale(), (rt::Vec3{2, 2, 1}));
    auto* box = piece.gameObject().getComponent<rt::BoxCollider2D>();
    // The box shrinks as the view grows: 0.3 times the scale of 2 is 0.6 in the world.
    EXPECT_FLOAT_EQ(box->size.x, 0.3f);
    EXPECT_FLOAT_EQ(box->size.y, 0.3f);
    EXPECT_NEAR(box->bounds().size().x, 0.6f, 1e-5f);
}

TEST_F(PieceViewTest, APieceLowerOnTheScreenRestsInFront) {
    cgChessPieceScriptOrv& low = makePiece(Type::WhitePawn, makeSquare("e2"));
    cgChessPieceScriptOrv& high = makePiece(Type::BlackPawn, makeSquare("e7"));
    // For e2 with y = -2.5 the depth is about 39.93, for e7 with y = 2.5 about 40.07. The camera
    // is at z = -50, so the smaller value is nearer to it.
    EXPECT_FLOAT_EQ(at(low).z, at(low).y / 35 + 40);
    EXPECT_LT(at(low).z, at(high).z);
}

TEST_F(PieceViewTest, ABishopMovesInAStraightLineInOneSecond) {
    cgSquareScriptOrv& from = makeSquare("c1");
    cgSquareScriptOrv& to = makeSquare("f4");
    cgChessPieceScriptOrv& bishop = makePiece(Type::WhiteBishop, from);
    int completions = 0;
    bishop._onMovementComplete = [&](cgChessPieceScript*) { ++completions; };

    bishop.moveToSquare(&to, true);
    EXPECT_TRUE(bishop.isMoving);
    // While it moves, the piece is drawn ten orders higher, above the resting ones.
    EXPECT_EQ(order(bishop), kPieceOrder + 10);
    EXPECT_FLOAT_EQ(at(bishop).z, bishop.movingZPos);
    runSeconds(0.5);
    rt::Vec3 half = at(bishop);
    rt::Vec3 a = from.transform().position(), b = to.transform().position();
    // From c1 to f4 is three files and three ranks, so on a straight path both distances stay
    // equal at every moment.
    EXPECT_NEAR(half.x - a.x, half.y - a.y, 1e-4f) << "on the diagonal";
    EXPECT_EQ(completions, 0);
    // Brings the total to 1.02 seconds, just past the end, so that a rounded frame time cannot
    // leave the move unfinished.
    runSeconds(0.52);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(bishop.isMoving);
    EXPECT_EQ(order(bishop), kPieceOrder);
    EXPECT_NEAR(at(bishop).x, b.x, 1e-5f);
    EXPECT_NEAR(at(bishop).y, b.y, 1e-5f);
    // Back at rest, the depth follows the height of the new square, not the one it left.
    EXPECT_FLOAT_EQ(at(bishop).z, b.y / 35 + 40);
    EXPECT_EQ(bishop.square, &to);
}

TEST_F(PieceViewTest, AKnightGoesAlongTheRankFirstThenAlongTheFileInTwoSeconds) {
    cgSquareScriptOrv& g1 = makeSquare("g1");
    cgSquareScriptOrv& f1 = makeSquare("f1");
    cgSquareScriptOrv& f3 = makeSquare("f3");
    cgChessPieceScriptOrv& knight = makePiece(Type::WhiteKnight, g1);
    int completions = 0;
    knight._onMovementComplete = [&](cgChessPieceScript*) { ++completions; };

    knight.moveToSquare(&f3, true);
    runSeconds(0.5);
    // An unchanged height halfway through the first second rules out a straight line to f3.
    EXPECT_FLOAT_EQ(at(knight).y, g1.transform().position().y) << "still on the first rank";
    runSeconds(0.55);
    // At 1.05 seconds the piece is about at the corner, f1; the tolerance leaves room for the turn
    // falling between frames.
    EXPECT_NEAR(at(knight).x, f1.transform().position().x, 0.05f);
    runSeconds(0.5);
    // At 1.55 seconds the file no longer changes and only the second leg is running.
    EXPECT_FLOAT_EQ(at(knight).x, f3.transform().position().x) << "now along the f-file";
    EXPECT_EQ(completions, 0);
    // Ends at 2.05 seconds, past both legs of one second each; a single completion shows that the
    // corner does not report one.
    runSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(at(knight).y, f3.transform().position().y, 1e-5f);
}

TEST_F(PieceViewTest, MovesRunOnRealTimeWhileTheGameClockStands) {
    cgChessPieceScriptOrv& rook = makePiece(Type::BlackRook, makeSquare("a8"));
    int completions = 0;
    rook._onMovementComplete = [&](cgChessPieceScript*) { ++completions; };
    // The time scale is global, so it is set back before the check and does not reach other tests.
    rt::Time::setTimeScale(0);
    rook.moveToSquare(&makeSquare("a5"), true);
    runSeconds(1.05);
    rt::Time::setTimeScale(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(PieceViewTest, AMoveWithoutAnimationCompletesBeforeItReturns) {
    cgChessPieceScriptOrv& queen = makePiece(Type::WhiteQueen, makeSquare("d1"));
    cgSquareScriptOrv& d5 = makeSquare("d5");
    std::vector<bool> seenMoving;
    queen._onMovementComplete = [&](cgChessPieceScript* p) {
        // Records the state at the very moment of the call, which a look after moveToSquare could
        // not show.
        seenMoving.push_back(static_cast<cgChessPieceScriptOrv*>(p)->isMoving);
    };
    queen.moveToSquare(&d5, false);
    // Exactly one entry, and it is false: the callback ran once, with the piece already at rest,
    // and no frame was needed.
    ASSERT_EQ(seenMoving, std::vector<bool>{false}) << "completed, at rest, before returning";
    EXPECT_FLOAT_EQ(at(queen).x, d5.transform().position().x);
    EXPECT_FLOAT_EQ(at(queen).z, at(queen).y / 35 + 40);
}

TEST_F(PieceViewTest, ACapturedPieceReportsNoCompletion) {
    cgChessPieceScriptOrv& pawn = makePiece(Type::BlackPawn, makeSquare("d7"));
    int completions = 0;
    pawn._onMovementComplete = [&](cgChessPieceScript*) { ++completions; };
    // Set before the move, as it is when the move completes that the flag holds the callback back.
    pawn.dead = true;
    // Without animation a completion would have come before this returns, so the count can be
    // checked at once.
    pawn.moveToSquare(&makeSquare("d6"), false);
    EXPECT_EQ(completions, 0);
}

TEST_F(PieceViewTest, MovingAwayClearsTheSelectionMarkOfTheOldSquare) {
    cgSquareScriptOrv& e2 = makeSquare("e2");
    cgChessPieceScriptOrv& pawn = makePiece(Type::WhitePawn, e2);
    e2.HighlightAsSelected();
    pawn.moveToSquare(&makeSquare("e4"), true);
    // No frame has run since the move began, so the mark goes at the start of the move and not on
    // arrival.
    EXPECT_FALSE(shown(e2, "SelectedHighlighter"));
}

TEST_F(PieceViewTest, ADraggedPieceGoesBackToItsSquareAtOnce) {
    cgSquareScriptOrv& b1 = makeSquare("b1");
    cgChessPieceScriptOrv& knight = makePiece(Type::WhiteKnight, b1);
    // Stands in for a drag: the piece is off its square while its square field still names b1.
    knight.transform().setPosition({1.3f, 0.2f, 0});
    knight.moveBackToBeforeDraggingSquare();
    // Checked without running a frame, which shows that the way back is a jump and no animated
    // move.
    EXPECT_FLOAT_EQ(at(knight).x, b1.transform().position().x);
    EXPECT_FLOAT_EQ(at(knight).y, b1.transform().position().y);
    EXPECT_FALSE(knight.isMoving);
}

TEST_F(PieceViewTest, PiecesIgnoreTouches) {
    cgChessPieceScriptOrv& king = makePiece(Type::WhiteKing, makeSquare("e1"));
    int touches = 0;
    // Both callbacks share one counter, so a call of either would show.
    king.SetCallbacks([&](cgChessPieceScript*) { ++touches; }, [&](cgChessPieceScript*) { ++touches; });
    // The handlers are called directly, which leaves hit testing out of the question: the piece
    // itself must not pass touches on.
    king.onPointerDown({});
    king.onPointerUp({});
    EXPECT_EQ(touches, 0);
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgFitToScreen.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {
namespace {

class GameSceneLayoutTest : public test::GameSceneTest {
protected:
    // The screen rectangle covered by the board's squares and border, in pixels.
    rt::Rect boardOnScreen() {
        rt::Camera& camera = *rt::Camera::main();
        rt::Bounds border = board().borderSpriteContainer->getComponent<rt::SpriteRenderer>()->bounds();
        rt::Vec3 lo = camera.worldToScreenPoint(border.min());
        rt::Vec3 hi = camera.worldToScreenPoint(border.max());
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    float squarePixels() {
        rt::Camera& camera = *rt::Camera::main();
        return camera.worldToScreenPoint(square("b1")->transform().position()).x -
               camera.worldToScreenPoint(square("a1")->transform().position()).x;
    }
    void expectInsideScreen(const rt::Rect& r, int width, int height) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, width);
        EXPECT_LE(r.y + r.height, height);
    }
};

TEST_F(GameSceneLayoutTest, OnAnUprightPhoneTheBoardSpansTheWidthAndIsCentred) {
    open(BoardMode::PlayerVsPlayer);
    rt::Rect r = boardOnScreen();
    expectInsideScreen(r, 450, 800);
    EXPECT_GT(r.width, 0.75f * 450) << "the board and its captured-piece columns fill the width";
    EXPECT_NEAR(r.x + r.width / 2, 225, 1);
    EXPECT_NEAR(r.y + r.height / 2, 400, 1);
    EXPECT_GT(squarePixels(), 38) << "pieces must read at phone size";
    EXPECT_TRUE(logged("FitToScreen ChessBoard myWidth=10.9 myHeight=12.6"));
}

TEST_F(GameSceneLayoutTest, TurningTheScreenRefitsTheBoardToItsHeight) {
    open(BoardMode::PlayerVsPlayer);
    const float upright = squarePixels();
    backend.setScreenSize(800, 450);
    frames(1);
    rt::Rect r = boardOnScreen();
    expectInsideScreen(r, 800, 450);
    EXPECT_GT(r.height, 0.9f * 450);
    EXPECT_GT(squarePixels(), upright);
    backend.setScreenSize(450, 800);
    frames(1);
    EXPECT_NEAR(squarePixels(), upright, 0.01f);
}

TEST_F(GameSceneLayoutTest, HidingTheBorderLetsTheBoardGrowOnAWideScreen) {
    backend.setScreenSize(800, 450);
    open(BoardMode::PlayerVsPlayer);
    const float framed = squarePixels();
    board().ShouldShowBorder(false);
    EXPECT_FALSE(board().borderSpriteContainer->activeSelf());
    EXPECT_GT(squarePixels(), framed);
    board().ShouldShowBorder(true);
    EXPECT_NEAR(squarePixels(), framed, 0.01f);
}

TEST_F(GameSceneLayoutTest, CapturedPiecesStandBesideTheBoardInBothOrientations) {
    open(BoardMode::PlayerVsPlayer);
    ASSERT_TRUE(playMove("e2", "e4"));
    ASSERT_TRUE(playMove("d7", "d5"));
    ASSERT_TRUE(playMove("e4", "d5"));
    ASSERT_EQ(board()._deadPieces.size(), 1u);
    for (auto [w, h] : {std::pair{450, 800}, {800, 450}}) {
        backend.setScreenSize(w, h);
        frames(1);
        rt::Vec3 p = rt::Camera::main()->worldToScreenPoint(board()._deadPieces[0]->transform().position());
        rt::Rect r = boardOnScreen();
        EXPECT_GT(p.x, r.x + r.width) << w << "x" << h << ": black's losses stand right of the board";
        EXPECT_LT(p.x, static_cast<float>(w)) << w << "x" << h;
        EXPECT_GT(p.y, r.y);
        EXPECT_LT(p.y, r.y + r.height);
    }
}

}  // namespace
}  // namespace game

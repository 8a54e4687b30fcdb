/*
 * Fits a board to a headless screen and checks the scale that results. The fixture's camera turns
 * pixels into units, makeBoard hangs four boxes of different sizes under the board, and the tests
 * compare the board's x scale with screen units divided by box units. A fit is set off either by
 * running a frame or by calling AdjustPositions directly after the backend's screen size has
 * changed. The last test leaves the four boxes out and relies on the object's own box.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "game/table/cgFitToScreen.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/BoxCollider2D.h"
#include "runtime/gfx/Camera.h"

namespace game {
namespace {

// A camera that shows 10 units across the screen's height, and a board whose four
// fit bounds have sizes that tell them apart.
class FitTest : public test::HeadlessTest {
protected:
    // At 1000 pixels for 10 units, 100 pixels make one unit, so this screen is 5.6 units wide.
    FitTest() : HeadlessTest({560, 1000}) {
        auto& cameraObject = scene().createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -50});
        cameraObject.addComponent<rt::Camera>().orthographicSize = 5;
    }

    cgFitToScreen& makeBoard() {
        auto& board = scene().createObject("ChessBoard");
        // The sizes are chosen so that picking the wrong box gives a wrong scale: on the portrait
        // screen 5.6 / 10 = 0.56 but 5.6 / 8 = 0.7.
        addBounds(board, "FitBounds", 10, 10);
        addBounds(board, "FitBounds2", 8, 8);
        addBounds(board, "FitBoundsH", 12, 9);
        addBounds(board, "FitBoundsH2", 11, 8.5f);
        return board.addComponent<cgFitToScreen>();
    }
    static void addBounds(rt::GameObject& board, const char* name, float w, float h) {
        auto& child = board.scene().createObject(name, &board.transform());
        auto& box = child.addComponent<rt::BoxCollider2D>();
        box.size = {w, h};
        // The boxes serve only as measurements here: their size must still be read although the
        // collider is disabled.
        box.setEnabled(false);
    }
    static float scaleOf(const cgFitToScreen& fit) { return fit.transform().localScale().x; }
    // The largest scale that fits, minus at most one step.
    static void expectJustBelow(float scale, float limit) {
        // The comparison is strict, so a board that exactly touches the screen edge fails. For a
        // limit of 0.56 the scale must lie between 0.5589 and 0.56.
        EXPECT_LT(scale, limit);
        EXPECT_GT(scale, limit - 0.0011f);
    }
};

TEST_F(FitTest, TheBoardEndsJustInsideTheScreenOnTheFirstFrame) {
    cgFitToScreen& fit = makeBoard();
    frames(1);
    // 560 x 1000 pixels show 5.6 x 10 units; the 10 x 10 bounds fit below 0.56.
    expectJustBelow(scaleOf(fit), 0.56f);
    // The fit shrinks x but must leave the depth scale at 1.
    EXPECT_FLOAT_EQ(fit.transform().localScale().z, 1);
    EXPECT_TRUE(logged("FitToScreen ChessBoard myWidth=10 myHeight=10 targetWidth=5.6 targetHeight=10"));
}

TEST_F(FitTest, BoundsFollowTheBorderAndTheOrientation) {
    struct Case {
        int width, height;
        bool border;
        float expected;
    };
    // The tighter direction sets the limit. Portrait is bound by width: 5.6 / 8 = 0.7 against 10 /
    // 8 = 1.25. Landscape is bound by height: 10 / 9 = 1.11 against 20 / 12 = 1.67.
    const Case cases[] = {
        {560, 1000, true, 0.56f},         // portrait: 10 x 10
        {560, 1000, false, 0.7f},         // portrait: 8 x 8
        {1000, 1000, true, 1.0f},         // square screens count as portrait: 10 x 10 in 10 x 10
        {2000, 1000, true, 10.0f / 9},    // landscape: 12 x 9 in 20 x 10
        {2000, 1000, false, 10.0f / 8.5f}, // landscape: 11 x 8.5
    };
    cgFitToScreen& fit = makeBoard();
    // The landscape limits lie above 1, so the maximum has to be raised or it would cap them.
    fit.maxScaling = 5;
    for (const Case& c : cases) {
        backend.setScreenSize(c.width, c.height);
        fit.AdjustPositions(c.border);
        expectJustBelow(scaleOf(fit), c.expected);
        EXPECT_EQ(fit.shouldShowBorder, c.border);
    }
}

TEST_F(FitTest, TheScaleNeverExceedsTheMaximum) {
    cgFitToScreen& fit = makeBoard();
    backend.setScreenSize(2000, 1000);
    fit.AdjustPositions(true);
    // The bounds would allow almost 10 / 9 = 1.11, yet the scale stops at the maximum that applies
    // when a test sets none.
    EXPECT_FLOAT_EQ(scaleOf(fit), 1.0f) << "1 already fits strictly inside";
    fit.maxScaling = 0.25f;
    fit.AdjustPositions(true);
    EXPECT_FLOAT_EQ(scaleOf(fit), 0.25f);
}

TEST_F(FitTest, TurningTheScreenRefitsOnTheNextFrame) {
    cgFitToScreen& fit = makeBoard();
    fit.maxScaling = 5;
    frames(1);
    expectJustBelow(scaleOf(fit), 0.56f);
    backend.setScreenSize(2000, 1000);
    // Nothing calls AdjustPositions here; the component has to notice the new size by itself
    // within one frame.
    frames(1);
    expectJustBelow(scaleOf(fit), 10.0f / 9);
    EXPECT_FLOAT_EQ(fit.lastScreenWidth, 2000);
    EXPECT_FLOAT_EQ(fit.lastScreenHeight, 1000);
}

TEST_F(FitTest, WithoutFitBoundsTheObjectsOwnBoxIsMeasured) {
    auto& board = scene().createObject("Plain");
    board.addComponent<rt::BoxCollider2D>().size = {4, 2};
    auto& fit = board.addComponent<cgFitToScreen>();
    fit.maxScaling = 5;
    frames(1);
    // Width decides again: 5.6 / 4 = 1.4, while the height would allow 10 / 2 = 5.
    expectJustBelow(scaleOf(fit), 1.4f);
}

}  // namespace
}  // namespace game

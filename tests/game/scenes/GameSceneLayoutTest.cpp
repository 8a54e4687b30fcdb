/*
 * Checks where the board, the captured pieces and the interface land on the screen at several
 * sizes, upright and on its side. The fixture turns world positions into pixel rectangles through
 * the main camera, and the tests compare these with the screen, the top banner and each other
 * after a resize and a frame. The last test opens no scene: it takes the captured pieces' layout
 * directly and measures the drawn parts of the sprites to prove that no two losses touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneTest.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgFitToScreen.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "game/art/ArtCatalogue.h"
#include "game/shell/AdMobController.h"
#include "game/menus/PiecesImageSet.h"
#include "game/scenes/TableWorld.h"
#include "game/table/CapturedPiecesLayout.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {
namespace {

class GameSceneLayoutTest : public test::GameSceneTest {
protected:
    // The screen rectangle covered by the board's squares and border, in pixels.
    rt::Rect boardOnScreen() {
        rt::Camera& camera = *rt::Camera::main();
        // The border encloses the squares, so its two opposite corners are enough. Screen y grows
        // upwards, which makes the lower corner the rectangle's origin.
        rt::Bounds border = board().borderSpriteContainer->getComponent<rt::SpriteRenderer>()->bounds();
        rt::Vec3 lo = camera.worldToScreenPoint(border.min());
        rt::Vec3 hi = camera.worldToScreenPoint(border.max());
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // The side of one square in pixels, taken as the step from a1 to b1. It is positive as long as
    // file b is drawn to the right of file a.
    float squarePixels() {
        rt::Camera& camera = *rt::Camera::main();
        return camera.worldToScreenPoint(square("b1")->transform().position()).x -
               camera.worldToScreenPoint(square("a1")->transform().position()).x;
    }
    // The screen rectangle of a square of `side` around `centre`, in the piece holder's units.
    rt::Rect inPieceHolder(rt::Vec3 centre, float side) {
        rt::Camera& camera = *rt::Camera::main();
        const rt::Transform& holder = board().chessPieceHolder->transform();
        // A corner goes from the holder's units to the world and then to pixels, so the holder's
        // own position and scale are included.
        rt::Vec3 lo = camera.worldToScreenPoint(holder.transformPoint(centre - rt::Vec3{side / 2, side / 2, 0}));
        rt::Vec3 hi = camera.worldToScreenPoint(holder.transformPoint(centre + rt::Vec3{side / 2, side / 2, 0}));
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static rt::Rect screenRectOf(rt::GameObject& element) {
        return element.getComponent<rt::RectTransform>()->screenRect();
    }
    // The smallest rectangle that holds both, with any gap between them: x from 0 to 10 and x from
    // 20 to 25 give 0 to 25.
    static rt::Rect unite(const rt::Rect& a, const rt::Rect& b) {
        const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
        return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
    }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
    // at x = 10 is clear of one starting there.
    static bool overlap(const rt::Rect& a, const rt::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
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
    // At least 423 of the 450 pixels; captured pieces standing beside the board would take more
    // room than that leaves.
    EXPECT_GT(r.width, 0.94f * 450) << "the captured pieces stand above and below, not beside";
    EXPECT_NEAR(r.x + r.width / 2, 225, 1);
    EXPECT_NEAR(r.y + r.height / 2, 400, 1);
    EXPECT_GT(squarePixels(), 48) << "pieces must read at phone size";
    EXPECT_LE(r.y + r.height, 800 - AdMobController::TopBannerHeight()) << "clear of the top banner";
    // The width is the tighter side here: 450 / 9.1 is about 49.5 pixels a unit, against 800 / 16
    // = 50.
    EXPECT_TRUE(logged("FitToScreen ChessBoard myWidth=9.1 myHeight=16"));
}

TEST_F(GameSceneLayoutTest, TurningTheScreenRefitsTheBoardToItsHeight) {
    open(BoardMode::PlayerVsPlayer);
    const float upright = squarePixels();
    backend.setScreenSize(800, 450);
    frames(1);
    rt::Rect r = boardOnScreen();
    expectInsideScreen(r, 800, 450);
    // On its side the board fills the height that the top banner leaves free.
    const float banner = AdMobController::TopBannerHeight();
    // With a banner of no height the next two checks would say nothing about the room left for it.
    ASSERT_GT(banner, 0);
    EXPECT_LE(r.y + r.height, 450 - banner + 0.5f);
    EXPECT_GT(r.height, 0.9f * (450 - banner));
    backend.setScreenSize(450, 800);
    frames(1);
    // Turning back must give the first size again, which a refit that built on the previous scale
    // would miss.
    EXPECT_NEAR(squarePixels(), upright, 0.01f);
}

// The interface around the board at the usual shapes of phones and tablets, either way up:
// the message and the thinking line clear of the board and its captured pieces.
TEST_F(GameSceneLayoutTest, TheInterfaceKeepsClearOfTheBoardAndItsCapturedPieces) {
    open(BoardMode::PlayerVsPlayer);
    const CapturedPiecesLayout& captured = *board().capturedPiecesLayout;
    // The drawn side of a captured piece's whole sprite is the layout's scale times the scaling of
    // the current set.
    const float side = captured.scale * board().piecesImageSet->scaling;
    for (auto [w, h] : {std::pair{450, 800}, {450, 975}, {500, 800}, {600, 800}, {800, 450}, {975, 450}, {800, 600}}) {
        backend.setScreenSize(w, h);
        frames(1);
        const bool wide = w > h;
        rt::Rect area = boardOnScreen();
        for (bool white : {true, false}) {
            // Places 0 and 15 are the two ends of a colour's line, so adding them takes in the 14
            // places between as well.
            for (int index : {0, 15}) area = unite(area, inPieceHolder(captured.place(white, index, wide), side));
        }
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        expectInsideScreen(area, w, h);
        const rt::Rect message = screenRectOf(board().messageLabel->gameObject());
        const rt::Rect thinking = screenRectOf(*scene().find("ThinkingIndicator"));
        const rt::Rect menu = screenRectOf(*board().menuButton);
        for (const auto& [name, r] : {std::pair{"message", message}, {"thinking", thinking}, {"menu", menu}}) {
            expectInsideScreen(r, w, h);
            // The area is one bounding rectangle, so an element in an empty corner beside a line
            // of captured pieces fails too.
            EXPECT_FALSE(overlap(r, area)) << w << "x" << h << " " << name << " " << r.x << "," << r.y << " " << r.width
                                           << "x" << r.height << " area " << area.x << "," << area.y << " "
                                           << area.width << "x" << area.height;
        }
        // Both could keep clear of the board and still cover each other.
        EXPECT_FALSE(overlap(message, menu)) << w << "x" << h;
    }
}

TEST_F(GameSceneLayoutTest, HidingTheBorderLetsTheBoardGrowOnAWideScreen) {
    backend.setScreenSize(800, 450);
    open(BoardMode::PlayerVsPlayer);
    const float framed = squarePixels();
    board().ShouldShowBorder(false);
    EXPECT_FALSE(board().borderSpriteContainer->activeSelf());
    // No frame runs between the call and the measurement, so the refit has to happen inside
    // ShouldShowBorder.
    EXPECT_GT(squarePixels(), framed);
    board().ShouldShowBorder(true);
    EXPECT_NEAR(squarePixels(), framed, 0.01f);
}

TEST_F(GameSceneLayoutTest, CapturedPiecesStandBelowTheBoardUprightAndBesideItWide) {
    open(BoardMode::PlayerVsPlayer);
    // The shortest way to a capture: white's pawn takes on d5, and black's pawn becomes the only
    // dead piece.
    ASSERT_TRUE(playMove("e2", "e4"));
    ASSERT_TRUE(playMove("d7", "d5"));
    ASSERT_TRUE(playMove("e4", "d5"));
    ASSERT_EQ(board()._deadPieces.size(), 1u);
    cgChessPieceScript& pawn = *board()._deadPieces[0];
    const float fullSize = board().piecesImageSet->scaling;
    // Upright comes twice, so the captured pawn also has to find its way back from the side of the
    // board.
    for (auto [w, h] : {std::pair{450, 800}, {800, 450}, {450, 800}}) {
        backend.setScreenSize(w, h);
        frames(1);
        rt::Vec3 p = rt::Camera::main()->worldToScreenPoint(pawn.transform().position());
        rt::Rect r = boardOnScreen();
        if (w < h) {
            EXPECT_LT(p.y, r.y) << "black's losses stand below the board";
            EXPECT_GT(p.y, 0);
            EXPECT_GT(p.x, r.x);
            // The first loss takes the first place of its line, so it stands in the left half here
            // and in the lower half when the screen is wide.
            EXPECT_LT(p.x, r.x + r.width / 2) << "from the left";
        } else {
            EXPECT_GT(p.x, r.x + r.width) << "black's losses stand right of the board";
            EXPECT_LT(p.x, static_cast<float>(w));
            EXPECT_GT(p.y, r.y);
            EXPECT_LT(p.y, r.y + r.height / 2) << "from the bottom";
        }
        EXPECT_LT(pawn.transform().localScale().x, 0.7f * fullSize) << "smaller than the pieces in play";
    }

    // Swapping in the same set still goes through the swap, while fullSize stays the right measure
    // for the checks that follow.
    board().SwapPiecesImageSet(board().piecesImageSet);
    EXPECT_LT(pawn.transform().localScale().x, 0.7f * fullSize) << "a set swap keeps the captured pieces small";
    board().RevertLastMove();
    frames(1);
    cgChessPieceScriptOrv* back = pieceOn("d5");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, cgChessPieceScript::BlackPawn);
    EXPECT_FLOAT_EQ(back->transform().localScale().x, fullSize) << "a piece taken back comes back at full size";
}

// The share of its sprite that the widest and the tallest piece of any set covers.
rt::Vec2 largestPieceShare() {
    // Width and height are kept as separate maxima, perhaps from different pieces, so together
    // they make a box that no piece of any set exceeds.
    rt::Vec2 share;
    for (const std::string& name : ArtCatalogue::piecesSetNames()) {
        for (const Pixmap& sprite : ArtCatalogue::shared().piecesSet(name)->sprites) {
            // The limits start inside out, so the first visible pixel sets all four. A sprite with
            // none leaves them so and gives a share of -1, which the maximum passes over.
            int x0 = sprite.width, x1 = -1, y0 = sprite.height, y1 = -1;
            for (int y = 0; y < sprite.height; ++y) {
                for (int x = 0; x < sprite.width; ++x) {
                    // The lowest byte is the alpha: 12 of 255 is about 4.7% and is skipped, 13 is
                    // about 5.1% and counts.
                    if ((sprite.at(x, y) & 0xffu) < 13) continue;  // alpha below 5%
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
            // Both end columns belong to the piece, hence the 1: columns 10 to 49 of a sprite 100
            // wide cover 40 / 100 = 0.4.
            share.x = std::max(share.x, static_cast<float>(x1 - x0 + 1) / static_cast<float>(sprite.width));
            share.y = std::max(share.y, static_cast<float>(y1 - y0 + 1) / static_cast<float>(sprite.height));
        }
    }
    return share;
}

// All 16 pieces of a colour fit in one line along the frame; no piece drawn there covers
// another, the frame or the other line.
TEST(CapturedPiecesLayoutTest, TheScenesLinesKeepEveryLossApart) {
    const CapturedPiecesLayout layout = TableWorld::capturedPieces();
    // Distances are taken from the board's centre, so the frame's outer edge lies half of eight
    // squares plus the border away.
    const float frame = 4 + TableWorld::kBorderWidth;
    const rt::Vec2 piece = largestPieceShare() * layout.scale;
    // A share near zero would make the spacing check below pass for almost any layout, so the
    // measurement itself is checked first.
    ASSERT_GT(piece.x, 0.3f * layout.scale);
    for (bool wide : {false, true}) {
        std::vector<rt::Vec3> places;
        for (bool white : {true, false}) {
            // White's losses fill entries 0 to 15 and black's 16 to 31, so "loss 20" in a failure
            // message is black's place 4.
            for (int i = 0; i < 16; ++i) places.push_back(layout.place(white, i, wide));
        }
        for (size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(std::string(wide ? "wide" : "upright") + ", loss " + std::to_string(i));
            const rt::Vec3 p = places[i];
            // Across leads away from the board and along runs beside its edge; a wide screen swaps
            // the axes. Absolute values let one set of limits serve both colours' lines.
            const float across = wide ? std::fabs(p.x) : std::fabs(p.y);
            const float along = wide ? std::fabs(p.y) : std::fabs(p.x);
            // The edge nearest the board is half a sprite in from the centre. It must lie beyond
            // the frame, but by less than 0.2.
            EXPECT_GT(across - layout.scale / 2, frame) << "off the board";
            EXPECT_LT(across - layout.scale / 2, frame + 0.2f) << "close to it";
            // The sprite's outer end may not pass the frame's corner; the hundredth is room for
            // rounding.
            EXPECT_LE(along + layout.scale / 2, frame + 0.01f) << "along it";
            for (size_t j = i + 1; j < places.size(); ++j) {
                const rt::Vec3 q = places[j];
                // Being apart on one axis is enough. Only the visible share counts, so the
                // transparent margins of neighbours may overlap. Starting at i + 1 tests each of
                // the 32 * 31 / 2 = 496 pairs once.
                EXPECT_TRUE(std::fabs(p.x - q.x) > piece.x || std::fabs(p.y - q.y) > piece.y) << "and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace game

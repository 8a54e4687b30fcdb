/*
 * Plays on a live board scene through the simulated pointer and checks what taps and drags do to
 * the selection, the position and the picture. A test opens a board, then acts through the
 * fixture's taps and drags or through raw pointer events on the backend, stepping frames so that
 * the input takes effect. Results are read on two sides that must agree: the rules position with
 * its move list, and the pieces and overlays in the scene. The selection is kept in the board's
 * _downPiece, so what a tap does depends on what the previous input left there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTest.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Text.h"

namespace game {
namespace {

using test::BoardTest;

class BoardInputTest : public BoardTest {
protected:
    // Depth is dropped because pointer events are flat. The main camera must exist, so a board has
    // to be open before this is called.
    rt::Vec2 screenAt(rt::Vec3 world) {
        rt::Vec3 p = rt::Camera::main()->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    rt::Vec3 centre(const std::string& name) { return square(name)->transform().position(); }
    // Demands both the logical link to the square and the drawn position, so a piece that is
    // assigned to its square but still on its way there does not pass. A null piece gives false,
    // and z is not compared.
    bool restsOn(cgChessPieceScriptOrv* piece, const std::string& name) {
        return piece && piece->square == square(name) &&
               std::abs(piece->transform().position().x - centre(name).x) < 1e-4f &&
               std::abs(piece->transform().position().y - centre(name).y) < 1e-4f;
    }
};

TEST_F(BoardInputTest, AnIllegalDropPutsThePieceBackAndKeepsItSelected) {
    open(BoardMode::PlayerVsPlayer);
    cgChessPieceScriptOrv* pawn = pieceOn("e2");
    // A pawn on e2 reaches e3 or e4 at most, so e5 is refused.
    drag("e2", "e5");
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
    EXPECT_TRUE(restsOn(pawn, "e2"));
    EXPECT_EQ(board()._downPiece, pawn);
    EXPECT_FALSE(board().isDragging);

    // A single tap is enough here because the refused drop left the pawn selected. Had it been let
    // go, this tap would have nothing to move.
    tap("e4");
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastMove(), "e2-e4");
}

TEST_F(BoardInputTest, SelectingMarksThePieceAndItsTargetsAndTappingItAgainLetsItGo) {
    open(BoardMode::PlayerVsPlayer);
    tap("g1");
    EXPECT_EQ(board()._downPiece, pieceOn("g1"));
    EXPECT_TRUE(overlayShown("g1", "SelectedHighlighter"));
    // From the start position the g1 knight can jump to f3 and h3, while e2 is blocked by its own
    // pawn.
    for (const char* target : {"f3", "h3"}) EXPECT_TRUE(overlayShown(target, "Highlighter2")) << target;
    EXPECT_FALSE(overlayShown("e2", "Highlighter2"));

    tap("g1");
    EXPECT_EQ(board()._downPiece, nullptr);
    EXPECT_FALSE(overlayShown("g1", "SelectedHighlighter"));
    EXPECT_FALSE(overlayShown("f3", "Highlighter2"));
    EXPECT_TRUE(board()._abstractBoard->moves.empty());

    // With one piece selected, a tap on another of the same side moves the selection over
    // directly. The old marks have to go as the new ones appear.
    tap("g1");
    tap("b1");
    EXPECT_EQ(board()._downPiece, pieceOn("b1"));
    EXPECT_FALSE(overlayShown("g1", "SelectedHighlighter"));
    EXPECT_FALSE(overlayShown("f3", "Highlighter2"));
    EXPECT_TRUE(overlayShown("c3", "Highlighter2"));
}

TEST_F(BoardInputTest, TappingAnEmptySquareThatIsNoTargetLetsThePieceGo) {
    open(BoardMode::PlayerVsPlayer);
    tap("g1");
    tap("e4");
    EXPECT_EQ(board()._downPiece, nullptr);
    EXPECT_FALSE(overlayShown("g1", "SelectedHighlighter"));
    EXPECT_FALSE(overlayShown("f3", "Highlighter2"));
    EXPECT_TRUE(restsOn(pieceOn("g1"), "g1"));
    EXPECT_TRUE(board()._abstractBoard->moves.empty());
}

TEST_F(BoardInputTest, APieceOfTheSideNotToMoveIsIgnored) {
    open(BoardMode::PlayerVsPlayer);
    // White moves first, so e7 belongs to the waiting side. e6 would be among its targets if it
    // were selected.
    tap("e7");
    EXPECT_EQ(board()._downPiece, nullptr);
    EXPECT_FALSE(overlayShown("e7", "SelectedHighlighter"));
    EXPECT_FALSE(overlayShown("e6", "Highlighter2"));
    EXPECT_TRUE(restsOn(pieceOn("e7"), "e7"));
}

// The next player need not wait for the last move's animation to end.
TEST_F(BoardInputTest, TapsWhileTheLastMoveIsAnimatedAreNotLost) {
    // A null selectedAfter means that nothing may stay selected. One tap on e7 leaves that pawn
    // selected with e2-e4 still the last move; the second tap on e5 completes Black's move and
    // clears the selection.
    struct Case {
        const char* name;
        std::vector<const char*> tapsDuringAnimation;
        const char* selectedAfter;
        const char* lastMove;
    };
    for (const Case& c : {Case{"a selection", {"e7"}, "e7", "e2-e4"},
                          Case{"a whole move", {"e7", "e5"}, nullptr, "e7-e5"}}) {
        SCOPED_TRACE(c.name);
        open(BoardMode::PlayerVsPlayer);
        tap("e2");
        tap("e4");
        // Checked before and after the taps, so that they are proven to fall within White's
        // animation. Otherwise the case could pass with taps made on a resting board.
        ASSERT_TRUE(board().IsAnyPieceMoving());
        for (const char* square : c.tapsDuringAnimation) tap(square);
        ASSERT_TRUE(board().IsAnyPieceMoving());
        ASSERT_TRUE(settle());
        frames(2);
        EXPECT_EQ(board()._downPiece, c.selectedAfter ? pieceOn(c.selectedAfter) : nullptr);
        if (c.selectedAfter) {
            EXPECT_TRUE(overlayShown(c.selectedAfter, "SelectedHighlighter"));
        }
        EXPECT_EQ(lastMove(), c.lastMove);
        // The next case opens a board of its own, so no selection or move carries over.
        engine.scenes().unloadAll();
    }
}

TEST_F(BoardInputTest, APointerMoveOfAtMostOneAndAHalfPixelsIsATap) {
    open(BoardMode::PlayerVsPlayer);
    const rt::Vec2 e2 = screenOf("e2");
    backend.pressPointer(e2);
    frames(1);
    // One pixel on both axes is a distance of about 1.41, just under the limit of 1.5.
    backend.movePointer({e2.x + 1.0f, e2.y + 1.0f});
    frames(2);
    EXPECT_FALSE(board().isDragging);
    EXPECT_TRUE(restsOn(pieceOn("e2"), "e2"));

    // Measured from the press, not from the last position: 1.2 on both axes is about 1.70 and
    // starts the drag, although neither axis alone exceeds 1.5.
    backend.movePointer({e2.x + 1.2f, e2.y + 1.2f});
    frames(1);
    EXPECT_TRUE(board().isDragging);
    // Released over its own square, the piece goes back there and stays selected, as after a
    // refused drop.
    backend.releasePointer({e2.x + 1.2f, e2.y + 1.2f});
    frames(1);
    EXPECT_TRUE(restsOn(pieceOn("e2"), "e2"));
    EXPECT_EQ(board()._downPiece, pieceOn("e2"));
}

TEST_F(BoardInputTest, ADropBetweenSquaresGoesToTheNearerOne) {
    open(BoardMode::PlayerVsPlayer);
    const rt::Vec3 fitted = board().transform().localScale();
    // Unscaled, square centres lie on whole and half units: halfway is exactly halfway.
    board().transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(board()._findSquareAt(rt::Vec3::lerp(centre("e4"), centre("e3"), 0.5f)), square("e4"))
        << "a tie keeps the earlier square";
    // The fitted scale has to return before the centres are read again, because centre() gives
    // world positions that change with the board's scale.
    board().transform().setLocalScale(fitted);
    const rt::Vec3 e3 = centre("e3");
    const rt::Vec3 e4 = centre("e4");
    EXPECT_EQ(board()._findSquareAt(rt::Vec3::lerp(e4, e3, 0.4f)), square("e4"));
    EXPECT_EQ(board()._findSquareAt(rt::Vec3::lerp(e4, e3, 0.6f)), square("e3"));

    const rt::Vec2 from = screenOf("e2");
    // The drop point lies three tenths of the way from e4 to e3. Both squares are legal for the
    // pawn, so the recorded move shows which one was chosen.
    const rt::Vec2 to = screenAt(rt::Vec3::lerp(e4, e3, 0.3f));
    backend.pressPointer(from);
    frames(1);
    for (int i = 1; i <= 4; ++i) {
        // Multiplying before dividing keeps the arithmetic in floats. For a path of 40 pixels the
        // steps land at 10, 20, 30 and 40; i / 4 on its own would be integer division and stay 0
        // until the last step.
        backend.movePointer({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        frames(1);
    }
    backend.releasePointer(to);
    frames(1);
    EXPECT_EQ(lastMove(), "e2-e4");
    EXPECT_TRUE(restsOn(pieceOn("e4"), "e4"));
}

// The king castles by a tap on its rook or on its own two-square destination.
TEST_F(BoardInputTest, TappingTheRookOrTheKingsDestinationWithTheKingSelectedCastles) {
    // Tapping the rook and tapping the king's destination lead to the same result: h1 and g1 both
    // end with the king on g1 and the rook on f1.
    struct Case {
        const char* tapped;
        const char* kingTo;
        const char* rookTo;
    };
    for (const Case& c : {Case{"h1", "g1", "f1"}, Case{"a1", "c1", "d1"}, Case{"g1", "g1", "f1"},
                          Case{"c1", "c1", "d1"}}) {
        openAt("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", BoardMode::PlayerVsPlayer);
        tap("e1");
        // The mark is on the king's destination even in the cases where the rook is tapped.
        EXPECT_TRUE(overlayShown(c.kingTo, "Highlighter2")) << c.tapped;
        tap(c.tapped);
        ASSERT_TRUE(settle()) << c.tapped;
        // In the position's piece codes 6 is the white king and 2 a white rook.
        EXPECT_EQ(code(c.kingTo), 6) << c.tapped;
        EXPECT_EQ(code(c.rookTo), 2) << c.tapped;
        EXPECT_TRUE(restsOn(pieceOn(c.kingTo), c.kingTo)) << c.tapped;
        EXPECT_TRUE(restsOn(pieceOn(c.rookTo), c.rookTo)) << c.tapped;
        EXPECT_EQ(board().messageLabel->text, "Castling");
        EXPECT_FALSE(board()._abstractBoard->whiteTurnToMove());
        EXPECT_TRUE(board()._abstractBoard->whiteHasCastled) << c.tapped;
    }
}

TEST_F(BoardInputTest, APromotedPawnShowsAQueenOfItsColour) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        cgChessPieceScript::Type queen;
    };
    // The pawn stands one step from its last rank and its own side is to move, so a single move
    // promotes it.
    for (const Case& c : {Case{"8/P6k/8/8/8/8/8/K7 w - - 0 1", "a7", "a8", cgChessPieceScript::WhiteQueen},
                          Case{"k7/8/8/8/8/K7/6p1/8 b - - 0 1", "g2", "g1", cgChessPieceScript::BlackQueen}}) {
        openAt(c.fen, BoardMode::PlayerVsPlayer);
        play(c.from, c.to);
        ASSERT_NE(pieceOn(c.to), nullptr);
        EXPECT_EQ(pieceOn(c.to)->type, c.queen) << c.to;
        // White piece types are positive and black ones negative, so the sign gives the colour.
        EXPECT_EQ(pieceOn(c.to)->gameObject().name(), c.queen > 0 ? "WhiteQueen" : "BlackQueen");
        EXPECT_EQ(board().messageLabel->text, "Promotion");
    }
}

TEST_F(BoardInputTest, EnPassantRemovesTheCapturedPawnTheFrameAfterTheArrival) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    // A waiting move: White's pawn must already be on e5 when d7-d5 passes it, since en passant is
    // allowed only in the very next move.
    play("a7", "a6");
    play("e4", "e5");
    play("d7", "d5");
    // Fetched before the capture, because the square no longer leads to this piece once it has
    // been removed.
    cgChessPieceScriptOrv* victim = pieceOn("d5");
    tap("e5");
    tap("d6");
    // Waits just for the movement to end, to catch the state in between: the victim is already
    // marked dead but leaves its square one frame later.
    ASSERT_TRUE(stepUntil([this] { return !board().IsAnyPieceMoving(); }));
    EXPECT_EQ(board().messageLabel->text, "En Passant");
    EXPECT_TRUE(victim->dead);
    frames(1);
    EXPECT_EQ(pieceOn("d5"), nullptr);
    // Of the 32 pieces, one is captured and 31 remain in play.
    EXPECT_EQ(board()._deadPieces.size(), 1u);
    EXPECT_EQ(board()._livePieces.size(), 31u);
    EXPECT_EQ(code("d5"), 0);
    EXPECT_EQ(pieceOn("d6")->type, cgChessPieceScript::WhitePawn);
}

}  // namespace
}  // namespace game

/*
 * Checks how the board looks and how it fits the screen, apart from the rules of play. The image
 * set tests swap a set on an open board and compare the sprites on the pieces or squares with
 * those of the new set. The border test goes through the preference store, which carries the
 * setting from one board to the next. The fitting test resizes the simulated screen and steps a
 * frame before looking at the board again.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardTest.h"
#include "game/menus/BoardImageSet.h"
#include "game/menus/PiecesImageSet.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "runtime/core/Screen.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

using test::BoardTest;

class BoardLookTest : public BoardTest {
protected:
    const ImageSetCatalogue& sets() { return ImageSetCatalogue::ensure(scene()); }
    // Returns a reference into the renderer, so it shows the sprite in use at that moment. The
    // component's object must carry a SpriteRenderer.
    const rt::Sprite& spriteOf(const rt::Component& c) { return c.gameObject().getComponent<rt::SpriteRenderer>()->sprite; }
    // A set of 64 sprites has one for each square; a set of another size counts as not tiled. The
    // first match is returned, or null if the catalogue has none.
    BoardImageSet* boardSetWith(bool tiles) {
        for (BoardImageSet* set : sets().boardSets()) {
            if ((set->sprites.size() == 64) == tiles) return set;
        }
        return nullptr;
    }
    // Every square of the board lies on the screen.
    void expectBoardOnScreen(const char* size) {
        // The corner squares are enough, since the other squares lie between them.
        for (const char* corner : {"a1", "a8", "h1", "h8"}) {
            const rt::Vec2 p = screenOf(corner);
            EXPECT_GT(p.x, 0) << size << ' ' << corner;
            EXPECT_LT(p.x, rt::Screen::width()) << size << ' ' << corner;
            EXPECT_GT(p.y, 0) << size << ' ' << corner;
            EXPECT_LT(p.y, rt::Screen::height()) << size << ' ' << corner;
        }
    }
};

TEST_F(BoardLookTest, SwappingThePiecesSetDuringPlayChangesEveryPieceAndNothingElse) {
    open(BoardMode::PlayerVsPlayer);
    play("e2", "e4");
    play("d7", "d5");
    // The capture puts a piece among the dead ones, so that the loop below covers both lists.
    play("e4", "d5");
    ASSERT_GE(sets().piecesSets().size(), 2u);
    PiecesImageSet* other = sets().piecesSets()[1];
    // Swapping in the set already in use would prove nothing.
    ASSERT_NE(other, board().piecesImageSet);
    // A copy taken before the swap, for comparison afterwards.
    const std::vector<int8_t> position = board()._abstractBoard->squares;

    board().SwapPiecesImageSet(other);
    EXPECT_EQ(board().piecesImageSet, other);
    for (auto* list : {&board()._livePieces, &board()._deadPieces}) {
        for (cgChessPieceScript* piece : *list) {
            const int index = cgChessPieceScriptOrv::spriteIndex(piece->type);
            EXPECT_EQ(spriteOf(*piece), *other->sprites[static_cast<size_t>(index)]) << piece->gameObject().name();
        }
    }
    EXPECT_EQ(board()._abstractBoard->squares, position);
    EXPECT_FALSE(board()._abstractBoard->whiteTurnToMove());
    EXPECT_TRUE(board().playerCanMove());
    play("e7", "e6");
    EXPECT_EQ(lastMove(), "e7-e6");
}

TEST_F(BoardLookTest, ABoardSetOfTilesGivesEachSquareItsOwnTile) {
    open(BoardMode::PlayerVsPlayer);
    BoardImageSet* tiles = boardSetWith(true);
    ASSERT_NE(tiles, nullptr);
    board().SwapBoardImageSet(tiles);
    EXPECT_EQ(board().boardImageSet, tiles);
    // Tiles run row by row from a1, counted from 0: (3 - 1) * 8 + (5 - 1) = 20. By the same count
    // a1 is 0 and h8 is 63.
    EXPECT_EQ(spriteOf(*square("e3")), *tiles->sprites[20]) << "row 3, column 5";
    EXPECT_EQ(spriteOf(*square("a1")), *tiles->sprites[0]);
    EXPECT_EQ(spriteOf(*square("h8")), *tiles->sprites[63]);
}

TEST_F(BoardLookTest, ATwoColourBoardSetAlternatesFromTheFirstSquare) {
    open(BoardMode::PlayerVsPlayer);
    BoardImageSet* flat = boardSetWith(false);
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->sprites.size(), 2u);
    board().SwapBoardImageSet(flat);
    // Column plus row decides the sprite: an even sum takes the first, an odd one the second. b2
    // gives 2 + 2 = 4, while a8 gives 1 + 8 = 9.
    for (const char* s : {"a1", "b2", "h8", "c1"}) EXPECT_EQ(spriteOf(*square(s)), *flat->sprites[0]) << s;
    for (const char* s : {"b1", "a2", "h1", "a8"}) EXPECT_EQ(spriteOf(*square(s)), *flat->sprites[1]) << s;
}

TEST_F(BoardLookTest, TheBorderSwitchIsStoredAndReadAtTheNextBoard) {
    open(BoardMode::PlayerVsPlayer);
    EXPECT_TRUE(board().borderSpriteContainer->activeSelf());
    board().ShouldShowBorder(false);
    EXPECT_FALSE(board().borderSpriteContainer->activeSelf());
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(rt::PreferenceStore::instance().getInt("showBorder", -1), 0);

    // Nothing switches the border off on this second board, so its state can come only from the
    // stored value.
    open(BoardMode::PlayerVsPlayer);
    EXPECT_FALSE(board().shouldShowBorder);
    EXPECT_FALSE(board().borderSpriteContainer->activeSelf());
    board().ShouldShowBorder(true);
    EXPECT_EQ(rt::PreferenceStore::instance().getInt("showBorder", -1), 1);
}

TEST_F(BoardLookTest, TheBoardFitsUprightAndOnItsSideAndRefitsWhenTurned) {
    open(BoardMode::PlayerVsPlayer);
    expectBoardOnScreen("450x800");
    const float portraitScale = board().transform().localScale().x;

    backend.setScreenSize(800, 450);
    // The board refits while a frame runs, so its scale and places are read after one.
    frames(1);
    expectBoardOnScreen("800x450");
    // The corners alone could still be on the screen at the old scale; the changed scale shows
    // that the board was fitted anew.
    EXPECT_NE(board().transform().localScale().x, portraitScale);

    backend.setScreenSize(1024, 768);
    frames(1);
    expectBoardOnScreen("1024x768");
    play("e2", "e4");
    EXPECT_EQ(lastMove(), "e2-e4") << "touches still find the squares";
}

}  // namespace
}  // namespace game

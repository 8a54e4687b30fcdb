/*
 * Checks how board and piece image sets are offered, swapped during play, remembered between
 * boards and restored from stored names. The catalogue in the scene supplies the sets, the board
 * applies them to its squares, pieces and frame, and ChessLevelManager keeps the choice in static
 * fields and in the preferences. Because those static fields outlive a scene, they are cleared
 * around each test. Sprites are compared by value against the set that should have supplied them.
 */
#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "game/menus/ChessLevelManager.h"
#include "game/scenes/ArtLibrary.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

class GameSceneSetsTest : public test::GameSceneTest {
protected:
    // An empty choice lets a test start from the stored names or the defaults, whatever an earlier
    // test picked.
    void SetUp() override {
        ChessLevelManager::selectedBoardImageSet.reset();
        ChessLevelManager::selectedPiecesImageSet.reset();
    }
    void TearDown() override {
        // The same clearing runs again so that a set chosen here does not reach tests that follow
        // in the same process; it comes before the base class takes its own state down.
        SetUp();
        GameSceneTest::TearDown();
    }
    // The result is dereferenced unchecked, so a test has to open the board before it asks for the
    // sets.
    ImageSetCatalogue& sets() { return *scene().findObjectOfType<ImageSetCatalogue>(); }
    const rt::Sprite& squareSprite(const std::string& name) {
        return square(name)->gameObject().getComponent<rt::SpriteRenderer>()->sprite;
    }
};

TEST_F(GameSceneSetsTest, TheCatalogueOffersEverySetByObjectNameWithTheDefaultsFirst) {
    open(BoardMode::PlayerVsPlayer);
    ASSERT_GE(sets().boardSets().size(), 3u);
    ASSERT_GE(sets().piecesSets().size(), 3u);
    EXPECT_EQ(sets().boardSets().front()->gameObject().name(), "BoardImageSetBasic");
    EXPECT_EQ(sets().piecesSets().front()->gameObject().name(), "PiecesImageSetBasic");
    bool tiled = false;
    for (BoardImageSet* set : sets().boardSets()) {
        // Two sprites are a light and dark pair repeated over the board; 64 give each square its
        // own tile.
        EXPECT_TRUE(set->sprites.size() == 2 || set->sprites.size() == 64) << set->gameObject().name();
        tiled = tiled || set->sprites.size() == 64;
    }
    EXPECT_TRUE(tiled) << "at least one set of 64 tiles";
    for (PiecesImageSet* set : sets().piecesSets()) {
        // Twelve sprites cover six kinds of piece for two sides.
        EXPECT_EQ(set->sprites.size(), 12u);
        for (const AudioClipRef* clip : {&set->moveSound, &set->checkSound, &set->winSound, &set->loseSound,
                                         &set->pickPieceSound, &set->dropPieceSound, &set->computerDoneMovingSound,
                                         &set->computerDoneThinkingSound, &set->attackSound}) {
            EXPECT_NE(*clip, nullptr) << set->gameObject().name();
        }
    }
    EXPECT_EQ(board().boardImageSet, sets().boardSet("BoardImageSetBasic"));
    EXPECT_EQ(board().piecesImageSet, sets().piecesSet("PiecesImageSetBasic"));
}

TEST_F(GameSceneSetsTest, SwappingSetsDuringPlayKeepsThePositionAndTheTurn) {
    open(BoardMode::PlayerVsPlayer);
    ASSERT_TRUE(playMove("e2", "e4"));
    ASSERT_TRUE(playMove("d7", "d5"));
    ASSERT_TRUE(playMove("e4", "d5"));
    // After e4, d5 and the capture on d5 there are three moves, one dead piece and black to move.
    // The checks below need all of that: the dead piece shows that captured pieces are redrawn
    // too.
    const size_t movesBefore = board()._abstractBoard->moves.size();

    PiecesImageSet* flat = sets().piecesSets()[1];
    BoardImageSet* tiles = nullptr;
    for (BoardImageSet* set : sets().boardSets()) {
        // With several tiled sets the last one found is used; any of them would serve.
        if (set->sprites.size() == 64) tiles = set;
    }
    ASSERT_NE(tiles, nullptr);
    board().SwapPiecesImageSet(flat);
    board().SwapBoardImageSet(tiles);
    frames(1);

    EXPECT_EQ(board()._abstractBoard->moves.size(), movesBefore);
    EXPECT_FALSE(board().whiteTurnToMove);
    for (cgChessPieceScript* p : board()._livePieces) {
        auto* piece = static_cast<cgChessPieceScriptOrv*>(p);
        // spriteIndex turns a piece type into its place in the set's list. Both sides are
        // dereferenced, so the sprites themselves are compared and not their addresses.
        EXPECT_EQ(*piece->GetSprite(), *flat->sprites[cgChessPieceScriptOrv::spriteIndex(piece->type)]);
    }
    // at(0) throws if the capture left no dead piece, which fails the test instead of reading past
    // the end.
    auto* captured = static_cast<cgChessPieceScriptOrv*>(board()._deadPieces.at(0));
    EXPECT_EQ(*captured->GetSprite(), *flat->sprites[cgChessPieceScriptOrv::spriteIndex(captured->type)]);
    // Tiles run along each row from a1, so e3 is (3 - 1) * 8 + (5 - 1) = 20.
    EXPECT_EQ(squareSprite("e3"), *tiles->sprites[20]) << "row 3, column 5";
    EXPECT_EQ(squareSprite("a1"), *tiles->sprites[0]);
    EXPECT_EQ(squareSprite("h8"), *tiles->sprites[63]);
    EXPECT_NE(pieceOn("d5"), nullptr);

    // The queen can take on d5 only if black is to move and the white pawn still stands there, so
    // this move tests the kept position through the rules as well.
    ASSERT_TRUE(playMove("d8", "d5"));
    EXPECT_EQ(board()._abstractBoard->moves.size(), movesBefore + 1) << "play goes on with the new sets";
}

TEST_F(GameSceneSetsTest, TheFrameFollowsTheBoardSet) {
    open(BoardMode::PlayerVsPlayer);
    // The sprite is fetched anew on each call, so the same lambda serves before and after the
    // swap.
    auto frame = [this] { return board().borderSpriteContainer->getComponent<rt::SpriteRenderer>()->sprite; };
    EXPECT_EQ(frame(), ArtLibrary::shared().board("BoardImageSetBasic")->border);
    board().SwapBoardImageSet(sets().boardSet("BoardImageSetWood"));
    frames(1);
    EXPECT_EQ(frame(), ArtLibrary::shared().board("BoardImageSetWood")->border);
}

TEST_F(GameSceneSetsTest, ATwoColourSetAlternatesFromADarkCornerSquare) {
    open(BoardMode::PlayerVsPlayer);
    BoardImageSet* basic = sets().boardSet("BoardImageSetBasic");
    // The sprite follows the parity of column plus row, counted from zero: a1 is 0 and gets sprite
    // 0, b1 and a2 are 1 and get sprite 1, h8 is 7 + 7 = 14 and gets sprite 0 again.
    EXPECT_EQ(squareSprite("a1"), *basic->sprites[0]);
    EXPECT_EQ(squareSprite("b1"), *basic->sprites[1]);
    EXPECT_EQ(squareSprite("a2"), *basic->sprites[1]);
    EXPECT_EQ(squareSprite("h8"), *basic->sprites[0]);
}

TEST_F(GameSceneSetsTest, ASetChosenInThisRunIsUsedByTheNextBoardAndItsNameIsStored) {
    open(BoardMode::PlayerVsPlayer);
    ChessLevelManager::SetPiecesImageSet(sets().piecesSets()[2]);
    ChessLevelManager::SetBoardImageSet(sets().boardSets()[2]);
    // The names are copied as strings before the load, so the comparison does not depend on which
    // objects survive it.
    const std::string piecesName = sets().piecesSets()[2]->gameObject().name();
    const std::string boardName = sets().boardSets()[2]->gameObject().name();

    engine.scenes().load(GameScene::kName);
    // The load applies at the end of the first frame, and the second frame runs the new board.
    frames(2);

    EXPECT_EQ(board().piecesImageSet->gameObject().name(), piecesName);
    EXPECT_EQ(board().boardImageSet->gameObject().name(), boardName);
    EXPECT_EQ(ChessLevelManager::GetSelectedPiecesImageSetName(), piecesName);
    // A second catalogue would mean that loading the scene again had added one beside the one
    // already there.
    EXPECT_EQ(scene().findObjectsOfType<ImageSetCatalogue>().size(), 1u) << "one catalogue across loads";
}

TEST_F(GameSceneSetsTest, TheStoredSetNamesChooseTheSetsOfANewRun) {
    // The names have to be stored before the board opens. With the static choices cleared by
    // SetUp, they are what decides the sets.
    rt::PreferenceStore::instance().setString("selectedPiecesImageSet", "PiecesImageSetFlat");
    rt::PreferenceStore::instance().setString("selectedBoardImageSet", "BoardImageSetWood");
    open(BoardMode::PlayerVsPlayer);
    EXPECT_EQ(board().piecesImageSet->gameObject().name(), "PiecesImageSetFlat");
    EXPECT_EQ(board().boardImageSet->gameObject().name(), "BoardImageSetWood");
}

}  // namespace
}  // namespace game

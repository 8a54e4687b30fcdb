/*
 * Works the options menu of a running game and checks that each choice reaches the board or the
 * music, and the preference store. Every test begins with a two-player game open and the menu
 * showing. The chosen image sets are static and outlive a scene, so they are cleared around each
 * test, while the test of the board tile relies on a choice surviving a second opening. Stored
 * text is checked through a second store object, which sees only what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ControlsFit.h"
#include "GameSceneTest.h"
#include "game/audio/MusicManager.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/ChessUIEVents.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "game/ui/ToggleButton.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/gfx/Toggle.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

// Saves the shared store and reads the key through a new store on the default folder, so the
// answer comes from what was written and not from the shared store's memory. An unsaved key gives
// "(missing)", which cannot be mistaken for a stored empty string.
std::string afterRestart(const char* key) {
    store().save();
    rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
    return reopened.getString(key, "(missing)");
}

class BoardMenuPanelTest : public test::GameSceneTest {
protected:
    // The selections are cleared before the scene opens, because a set left by an earlier test
    // could otherwise be taken up by the new board.
    void SetUp() override {
        ChessLevelManager::selectedBoardImageSet.reset();
        ChessLevelManager::selectedPiecesImageSet.reset();
        open(BoardMode::PlayerVsPlayer);
        tapElement(*scene().find("MenuButton"));
        frames(1);
    }
    void TearDown() override {
        ChessLevelManager::selectedBoardImageSet.reset();
        ChessLevelManager::selectedPiecesImageSet.reset();
        GameSceneTest::TearDown();
    }
    // The name must exist in the scene, since the result of the search is dereferenced without a
    // check.
    rt::GameObject& object(const char* name) { return *scene().find(name); }
    bool isOn(const char* tile) { return object(tile).getComponent<rt::Toggle>()->isOn(); }
    ImageSetCatalogue& sets() { return *scene().findObjectOfType<ImageSetCatalogue>(); }
};

TEST_F(BoardMenuPanelTest, TheMenuButtonOpensTheMenuWithTheStoredChoices) {
    EXPECT_TRUE(object("OptionsDialog").activeInHierarchy());
    EXPECT_TRUE(isOn("BoardBasic"));
    EXPECT_FALSE(isOn("BoardWood"));
    EXPECT_TRUE(isOn("PiecesBasic"));
    // These three switches are ToggleButton components and not rt::Toggle, so isOn cannot read
    // them.
    EXPECT_TRUE(object("BorderToggle").getComponent<ToggleButton>()->IsOn());
    EXPECT_TRUE(object("SoundToggle").getComponent<ToggleButton>()->IsOn());
    EXPECT_TRUE(object("MusicToggle").getComponent<ToggleButton>()->IsOn());
}

TEST_F(BoardMenuPanelTest, APiecesTileSwitchesItsSiblingsOffAndReSkinsTheRunningBoard) {
    tapElement(object("PiecesFlat"));
    frames(1);

    PiecesImageSet* flat = sets().piecesSet("PiecesImageSetFlat");
    EXPECT_TRUE(isOn("PiecesFlat"));
    EXPECT_FALSE(isOn("PiecesBasic"));
    EXPECT_FALSE(isOn("PiecesGlossy"));
    // Pointers are compared here: the board and the static selection must both hold the
    // catalogue's own set, not a copy of it.
    EXPECT_EQ(board().piecesImageSet, flat);
    EXPECT_EQ(ChessLevelManager::selectedPiecesImageSet.get(), flat);
    for (cgChessPieceScript* p : board()._livePieces) {
        auto* piece = static_cast<cgChessPieceScriptOrv*>(p);
        // The sprites are compared by value, each piece's type being turned into its place in the
        // set by spriteIndex.
        EXPECT_EQ(*piece->GetSprite(), *flat->sprites[cgChessPieceScriptOrv::spriteIndex(piece->type)]);
    }
    EXPECT_EQ(afterRestart("selectedPiecesImageSet"), "PiecesImageSetFlat");
}

TEST_F(BoardMenuPanelTest, ABoardTileReSkinsTheSquaresAndTheChoiceOutlivesTheScene) {
    tapElement(object("BoardWood"));
    frames(1);

    BoardImageSet* wood = sets().boardSet("BoardImageSetWood");
    EXPECT_TRUE(isOn("BoardWood"));
    EXPECT_FALSE(isOn("BoardBasic"));
    EXPECT_EQ(board().boardImageSet, wood);
    cgSquareScriptOrv& c3 = *square("c3");
    // Rows and columns count from 1 and the sprites run row by row from 0, so c3 is (3 - 1) * 8 +
    // 3 - 1 = 18.
    const size_t tile = static_cast<size_t>((c3.rowNumber - 1) * 8 + c3.colNumber - 1);
    EXPECT_EQ(c3.gameObject().getComponent<rt::SpriteRenderer>()->sprite, *wood->sprites[tile]);
    EXPECT_EQ(afterRestart("selectedBoardImageSet"), "BoardImageSetWood");

    // The selections are not cleared this time, so the second scene has to come up with the same
    // wood set.
    open(BoardMode::PlayerVsPlayer);
    EXPECT_EQ(board().boardImageSet, wood);
}

TEST_F(BoardMenuPanelTest, TheBorderSwitchHidesTheBorderAndStoresIt) {
    tapElement(object("BorderToggle"));
    frames(1);
    EXPECT_FALSE(board().shouldShowBorder);
    EXPECT_FALSE(board().borderSpriteContainer->activeSelf());
    store().save();
    rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
    // The default is 1, so a key that was never saved fails the check instead of passing for a
    // hidden border.
    EXPECT_EQ(reopened.getInt("showBorder", 1), 0);
}

TEST_F(BoardMenuPanelTest, TheMusicSwitchStopsTheMusicAndMovesAndCloseLeaveTheMenu) {
    tapElement(object("MusicToggle"));
    frames(1);
    EXPECT_FALSE(MusicManager::mIsOn);
    EXPECT_FALSE(MusicManager::GetInstance()->IsPlaying());
    // The music switch is stored as the text "false", while the border switch is stored as a
    // number.
    EXPECT_EQ(afterRestart("musicIsOn"), "false");

    tapElement(object("MovesButton"));
    runSeconds(0.3);
    EXPECT_FALSE(object("OptionsDialog").activeSelf());
    EXPECT_TRUE(object("MovesView").activeSelf());
}

TEST_F(BoardMenuPanelTest, TakeBackTakesTheLastMoveBackAndLeavesTheMenu) {
    // SetUp leaves the menu open, so it is closed before any move is played.
    tapElement(object("CloseButton"));
    runSeconds(0.3);
    ASSERT_TRUE(playMove("e2", "e4"));
    ASSERT_TRUE(playMove("e7", "e5"));
    scene().findObjectOfType<ChessUIEVents>()->ShowOptionsDialog();
    frames(1);
    tapElement(object("TakeBackButton"));
    runSeconds(0.3);
    EXPECT_FALSE(object("OptionsDialog").activeSelf());
    // Two single moves were played and one is taken back, so white's e4 remains and black's pawn
    // is on e7 again.
    EXPECT_EQ(board()._abstractBoard->moves.size(), 1u);
    EXPECT_NE(pieceOn("e7"), nullptr);
}

TEST_F(BoardMenuPanelTest, TheVolumeSlidersStoreTheirVolumesAndSwitchTheSoundBackOn) {
    frames(2);
    // The music is switched off first, so that the slider switching it on again can be seen.
    tapElement(object("MusicToggle"));
    frames(1);
    ASSERT_FALSE(MusicManager::mIsOn);
    object("MusicSlider").getComponent<rt::Slider>()->setValue(0.4f);
    object("SoundSlider").getComponent<rt::Slider>()->setValue(0.7f);
    frames(1);
    EXPECT_TRUE(MusicManager::mIsOn) << "moving the music volume turns the music on";
    // The default of -1 differs from both volumes set above, so a volume that was not stored
    // fails.
    EXPECT_FLOAT_EQ(store().getFloat("musicVolume", -1), 0.4f);
    EXPECT_FLOAT_EQ(store().getFloat("soundVolume", -1), 0.7f);
}

TEST_F(BoardMenuPanelTest, TheMenuFitsUprightAndOnItsSide) {
    // The smallest button height follows the screen: at 800 x 450 a point is min(800 / 450, 450 /
    // 800) = 0.5625 pixels, so 44 points are 24.75 pixels, while at 600 x 800 they are 44.
    for (auto [w, h] : {std::pair{450, 800}, {800, 450}, {975, 450}, {600, 800}}) {
        backend.setScreenSize(w, h);
        frames(2);
        test::expectControlsFit(object("OptionsDialog"), w, h);
    }
}

}  // namespace
}  // namespace game

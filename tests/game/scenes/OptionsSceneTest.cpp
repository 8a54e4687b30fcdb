/*
 * Drives the options scene by taps, drags and keys, and checks what the player reads there and
 * what the next board receives. Choices made on the screen travel through the preferences and
 * ChessLevelManager to the board that Continue opens, so several tests end by inspecting that
 * board. The statistics test goes the other way and stores counts before the scene opens. The last
 * test resizes the window and checks that the controls still fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ControlsFit.h"
#include "GameSceneTest.h"
#include "game/audio/MusicManager.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/PlayerToggleButton.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "game/scenes/OptionsScene.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/ui/GenericButton.h"
#include "game/ui/Util.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/Text.h"
#include "runtime/gfx/Toggle.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

class OptionsSceneTest : public test::GameSceneTest {
protected:
    // Static choices and the touch flag carry over between tests, so they start cleared. The board
    // scene is registered beside the options because Continue loads it.
    void SetUp() override {
        ChessLevelManager::selectedBoardImageSet.reset();
        ChessLevelManager::selectedPiecesImageSet.reset();
        Util::isTouchDetected = false;
        engine.scenes().registerScene(OptionsScene::kName, OptionsScene::build);
        engine.scenes().registerScene(GameScene::kName, GameScene::build);
    }
    void TearDown() override {
        SetUp();
        GameSceneTest::TearDown();
    }
    void openOptions() {
        engine.scenes().load(OptionsScene::kName);
        frames(2);
    }
    // There is no null check, so the name must exist in the active scene. Hidden objects are
    // looked up this way too, and their state is then asked for.
    rt::GameObject& object(const std::string& name) { return *scene().find(name); }
    PlayerToggleButton& player(const char* side) {
        return *object(std::string(side) + "Player").getComponent<PlayerToggleButton>();
    }
    std::string playerText(const char* side) { return player(side).textField->text; }
    rt::Slider& slider() { return *object("DifficultySlider").getComponent<rt::Slider>(); }
    rt::Vec2 centreOf(rt::GameObject& o) {
        rt::Rect r = o.getComponent<rt::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Presses the slider's knob and drags it to the level's place on the track.
    void dragSliderTo(int level) {
        rt::Rect r = object("DifficultySlider").getComponent<rt::RectTransform>()->screenRect();
        const float knob = r.height;
        // Levels 1 to 5 spread evenly over 0 to 1, so level 4 is 3 / 4 = 0.75 of the way.
        const float t = static_cast<float>(level - 1) / 4;
        rt::Vec2 from = centreOf(*object("DifficultySlider").findChild("Knob"));
        // The knob is taken to be as wide as the track is high, and its centre stops half a knob
        // short of each end. On a track 240 wide and 40 high, level 4 lies at 20 + 0.75 * 200 =
        // 170 from the left.
        rt::Vec2 to{r.x + knob / 2 + t * (r.width - knob), r.y + r.height / 2};
        backend.pressPointer(from);
        frames(1);
        // The drag is split into four moves with a frame after each, so the slider sees a pointer
        // travelling while held and not a jump.
        for (int step = 1; step <= 4; ++step) {
            backend.movePointer({from.x + (to.x - from.x) * step / 4, to.y});
            frames(1);
        }
        backend.releasePointer(to);
        frames(1);
    }
    void tapButton(const char* name) {
        tapElement(object(name));
        // A rubber button acts after its squash animation, so a single frame would be too short to
        // see the result.
        runSeconds(0.3);
    }
};

TEST_F(OptionsSceneTest, AFirstRunOffersHumanAgainstMachineWithTheSliderAndTheBasicSets) {
    openOptions();
    EXPECT_EQ(playerText("White"), "HUMAN");
    EXPECT_EQ(playerText("Black"), "MACHINE");
    // One side is a machine here, so there is a strength to choose and the slider shows; the label
    // takes its place when both sides are alike.
    EXPECT_TRUE(object("DifficultySlider").activeInHierarchy());
    EXPECT_FALSE(object("DifficultyLabel").activeInHierarchy());
    EXPECT_EQ(slider().value(), 1);
    EXPECT_TRUE(object("BoardBasic").getComponent<rt::Toggle>()->isOn());
    EXPECT_TRUE(object("PiecesBasic").getComponent<rt::Toggle>()->isOn());
    ASSERT_NE(MusicManager::GetInstance(), nullptr);
    EXPECT_TRUE(MusicManager::GetInstance()->IsPlaying());
}

TEST_F(OptionsSceneTest, TappingTheSidesRelabelsThemAndSwapsTheSliderForTheRightText) {
    openOptions();
    tapElement(object("BlackPlayer"));
    frames(1);
    EXPECT_EQ(playerText("Black"), "HUMAN");
    EXPECT_FALSE(object("DifficultySlider").activeInHierarchy());
    EXPECT_EQ(object("DifficultyLabel").findChild("Text")->getComponent<rt::Text>()->text, "2 Humans");

    // Both sides are human at this point, so one tap on each makes both machines.
    tapElement(object("WhitePlayer"));
    tapElement(object("BlackPlayer"));
    frames(1);
    EXPECT_EQ(playerText("White"), "MACHINE");
    EXPECT_EQ(playerText("Black"), "MACHINE");
    EXPECT_EQ(object("DifficultyLabel").findChild("Text")->getComponent<rt::Text>()->text, "Machine Match");

    // Only black turns back to human, which leaves one machine, and the slider has to return even
    // though it is now white that plays by itself.
    tapElement(object("BlackPlayer"));
    frames(1);
    EXPECT_TRUE(object("DifficultySlider").activeInHierarchy());
    EXPECT_FALSE(object("DifficultyLabel").activeInHierarchy());
}

TEST_F(OptionsSceneTest, ContinueStartsTheBoardWithTheChosenSidesDifficultyAndSets) {
    openOptions();
    // From the first-run state of human against machine, a tap on each side reverses the pair.
    tapElement(object("WhitePlayer"));
    tapElement(object("BlackPlayer"));  // machine against human
    dragSliderTo(4);
    EXPECT_EQ(slider().value(), 4);
    tapElement(object("BoardWood"));
    tapElement(object("PiecesGlossy"));
    tapButton("ContinueButton");
    frames(1);

    ASSERT_EQ(scene().name(), GameScene::kName);
    // The mode is checked both as stored text and on the board, which covers the saving and the
    // reading.
    EXPECT_EQ(store().getString("boardMode"), "EngineVsPlayer");
    EXPECT_EQ(board().Mode, BoardMode::EngineVsPlayer);
    EXPECT_EQ(ChessLevelManager::GetDifficultyLevel(), 4);
    // The slider's level reaches the board as its search depth: 4 in, 4 out.
    EXPECT_EQ(board().searchDepthWeak, 4);
    EXPECT_EQ(board().boardImageSet->gameObject().name(), "BoardImageSetWood");
    EXPECT_EQ(board().piecesImageSet->gameObject().name(), "PiecesImageSetGlossy");
}

TEST_F(OptionsSceneTest, ResultsShowThePlaysAndWinPercentagePerDifficulty) {
    // The counts are stored before the scene opens. Level 1 gets none and level 3 gets no losses,
    // so missing keys are covered too.
    store().setInt("level2plays", 3);
    store().setInt("level2wins", 2);
    store().setInt("level2loses", 1);
    store().setInt("level3plays", 5);
    store().setInt("level3wins", 5);
    openOptions();
    tapButton("ResultsButton");
    EXPECT_TRUE(object("ResultsPopup").activeInHierarchy());
    auto text = [this](const std::string& name) { return object(name).getComponent<rt::Text>()->text; };
    EXPECT_EQ(text("Played1"), "0");
    // With no plays there is nothing to divide by, so text stands in for a percentage.
    EXPECT_EQ(text("Win %1"), "N/A");
    EXPECT_EQ(text("Played2"), "3");
    EXPECT_EQ(text("Won2"), "2");
    EXPECT_EQ(text("Lost2"), "1");
    // 2 wins of 3 plays is 66.666..., rounded to two decimals.
    EXPECT_EQ(text("Win %2"), "66.67%");
    EXPECT_EQ(text("Win %3"), "100.00%");
    tapButton("CloseButton");
    EXPECT_FALSE(object("ResultsPopup").activeInHierarchy());
}

TEST_F(OptionsSceneTest, TheKeyboardWalksTheSidesAndTheButtons) {
    openOptions();
    // One step down and Return changes black's side, and a further step down reaches Continue.
    // Frames between the keys let the selection move before Return acts on it.
    backend.typeKey(rt::Key::Down);
    frames(2);
    backend.typeKey(rt::Key::Return);
    frames(2);
    EXPECT_EQ(playerText("Black"), "HUMAN");
    backend.typeKey(rt::Key::Down);
    frames(2);
    backend.typeKey(rt::Key::Return);
    runSeconds(0.3);
    frames(1);
    EXPECT_EQ(scene().name(), GameScene::kName);
    // Black was switched to human by key, so the board must open for two players.
    EXPECT_EQ(board().Mode, BoardMode::PlayerVsPlayer);
}

// Phone, tall phone, tablet and desktop shapes, upright and on their side.
const std::pair<int, int> kScreens[] = {{450, 800}, {450, 975}, {500, 800}, {600, 800},
                                        {800, 450}, {975, 450}, {800, 600}, {1080, 1920}};

TEST_F(OptionsSceneTest, ButtonsAreThumbSizedAndEveryLabelFitsAtEverySize) {
    openOptions();
    // The popup stays open through the loop, so its labels are measured at each size.
    tapButton("ResultsButton");  // its labels are laid out too
    for (auto [w, h] : kScreens) {
        backend.setScreenSize(w, h);
        // The layout needs frames after a resize; measuring at once could read the old rectangles.
        frames(2);
        test::expectControlsFit(object("Interface"), w, h);
    }
}

}  // namespace
}  // namespace game

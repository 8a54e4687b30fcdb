/*
 * Checks how ChessLevelManager turns stored preferences into a difficulty, a board mode and image
 * set names, and that one instance survives scene loads. The getters and setters are static, so
 * those tests need no manager in a scene; they write or read the preference store directly and
 * compare. SetUp empties the preferences and the static references, which makes every test begin
 * like a first run. The last two tests use the engine's scenes, because image sets and managers
 * are components.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "TestPreferences.h"
#include "game/menus/ChessLevelManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

class ChessLevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestPreferences::reset();
        // These references are static, while each test has its own engine. Left alone, they could
        // still refer to components of an engine that is gone.
        ChessLevelManager::instance.reset();
        ChessLevelManager::selectedBoardImageSet.reset();
        ChessLevelManager::selectedPiecesImageSet.reset();
    }
    // Runs before the engine member is destroyed, so components are removed while the engine still
    // works.
    void TearDown() override { engine.scenes().unloadAll(); }

    // Steps one frame of a 60th of a second by hand. The clocks go first so that updates see the
    // new time, and finishFrame closes the frame before a test counts the managers left.
    void frame() {
        engine.advanceClocks(1.0 / 60);
        engine.startAndUpdateComponents();
        engine.finishFrame();
    }

    rt::Engine engine;
};

TEST_F(ChessLevelManagerTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(ChessLevelManager::GetDifficultyLevel(), 1);
    EXPECT_EQ(ChessLevelManager::GetBoardMode(), BoardMode::PlayerVsEngine);
    EXPECT_EQ(ChessLevelManager::GetSelectedBoardImageSetName(), "BoardImageSetBasic");
    EXPECT_EQ(ChessLevelManager::GetSelectedPiecesImageSetName(), "PiecesImageSetBasic");
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(ChessLevelManager::GetNumberOfPlays(level), 0);
        EXPECT_EQ(ChessLevelManager::GetNumberOfWins(level), 0);
        EXPECT_EQ(ChessLevelManager::GetNumberOfLoses(level), 0);
        EXPECT_EQ(ChessLevelManager::GetNumberOfTies(level), 0);
    }
}

TEST_F(ChessLevelManagerTest, StoredBoardModeTextGivesTheMode) {
    struct Case {
        const char* stored;
        BoardMode mode;
    };
    // The whole name must match, including case. A number such as "2" is not taken as an enum
    // value, and whatever does not match gives PlayerVsEngine.
    const Case cases[] = {
        {"PlayerVsPlayer", BoardMode::PlayerVsPlayer}, {"PlayerVsEngine", BoardMode::PlayerVsEngine},
        {"EngineVsPlayer", BoardMode::EngineVsPlayer}, {"EngineVsEngine", BoardMode::EngineVsEngine},
        {"Undefined", BoardMode::PlayerVsEngine},      {"playervsplayer", BoardMode::PlayerVsEngine},
        {"", BoardMode::PlayerVsEngine},               {"2", BoardMode::PlayerVsEngine},
    };
    for (const Case& c : cases) {
        store().setString("boardMode", c.stored);
        EXPECT_EQ(ChessLevelManager::GetBoardMode(), c.mode) << '"' << c.stored << '"';
    }
}

TEST_F(ChessLevelManagerTest, BoardModeIsStoredByName) {
    ChessLevelManager::SetBoardMode(BoardMode::EngineVsPlayer);
    EXPECT_EQ(store().getString("boardMode"), "EngineVsPlayer");
    EXPECT_EQ(ChessLevelManager::GetBoardMode(), BoardMode::EngineVsPlayer);
}

TEST_F(ChessLevelManagerTest, DifficultyIsTruncatedTowardZero) {
    // The level is stored as a float and its fraction is dropped, not rounded: 4.999 gives 4.
    const std::pair<float, int> cases[] = {{2.9f, 2}, {1.0f, 1}, {5.0f, 5}, {4.999f, 4}, {3.5f, 3}};
    for (auto [stored, level] : cases) {
        store().setFloat("difficultyLevel", stored);
        EXPECT_EQ(ChessLevelManager::GetDifficultyLevel(), level) << stored;
    }
}

// The file can be edited by hand: whatever it holds reads as a level that exists.
TEST_F(ChessLevelManagerTest, DifficultyOutsideTheLevelsIsClampedAndNaNReadsAsTheDefault) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The limits have to apply before the conversion, because turning NaN, an infinity or 3.0e9
    // into an int is undefined in C++. 0.99 would truncate to 0, a level that does not exist, and
    // so reads as 1.
    const std::pair<float, int> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 1}, {kInf, 5}, {-kInf, 1}, {0.0f, 1}, {0.99f, 1},
        {-3.0f, 1}, {5.5f, 5}, {6.0f, 5}, {3.0e9f, 5}, {-3.0e9f, 1}, {std::numeric_limits<float>::max(), 5},
    };
    for (auto [stored, level] : cases) {
        store().setFloat("difficultyLevel", stored);
        EXPECT_EQ(ChessLevelManager::GetDifficultyLevel(), level) << stored;
    }
}

TEST_F(ChessLevelManagerTest, ResultsOfAnEditedDifficultyAreCountedUnderALevelThatExists) {
    store().setFloat("difficultyLevel", 1.0e12f);
    // 1.0e12 is clamped to 5, so the win lands under level5wins and not under a key that belongs
    // to no level.
    ChessLevelManager::AddWinningGame(ChessLevelManager::GetDifficultyLevel());
    EXPECT_EQ(store().getInt("level5wins"), 1);
}

TEST_F(ChessLevelManagerTest, DifficultyStoredUnderAnotherTypeReadsAsTheDefault) {
    // The value is in range but stored as an int. The float lookup does not convert it, so the
    // result is 1 and not 4.
    store().setInt("difficultyLevel", 4);
    EXPECT_EQ(ChessLevelManager::GetDifficultyLevel(), 1);
}

TEST_F(ChessLevelManagerTest, ChoosingASetStoresItsObjectNameAndKeepsTheSet) {
    rt::Scene& scene = engine.scenes().activeScene();
    // The stored name is that of the object carrying the component, which is why the objects get
    // distinctive names here.
    auto& pieces = scene.createObject("PiecesImageSetFlat").addComponent<PiecesImageSet>();
    auto& board = scene.createObject("BoardImageSetWood").addComponent<BoardImageSet>();

    ChessLevelManager::SetPiecesImageSet(&pieces);
    ChessLevelManager::SetBoardImageSet(&board);

    EXPECT_EQ(ChessLevelManager::GetSelectedPiecesImageSetName(), "PiecesImageSetFlat");
    EXPECT_EQ(ChessLevelManager::GetSelectedBoardImageSetName(), "BoardImageSetWood");
    EXPECT_EQ(ChessLevelManager::selectedPiecesImageSet.get(), &pieces);
    EXPECT_EQ(ChessLevelManager::selectedBoardImageSet.get(), &board);
}

TEST_F(ChessLevelManagerTest, ALaterManagerRemovesItselfAndTheFirstSurvivesLoads) {
    // Every load creates a manager, so after the second load two exist until the later one gives
    // way. The count and the pointer together show that it was the newcomer that left.
    engine.scenes().registerScene("A", [](rt::Scene& s) { s.createObject("Levels").addComponent<ChessLevelManager>(); });
    engine.scenes().load("A");
    frame();
    ChessLevelManager* first = ChessLevelManager::instance.get();
    ASSERT_NE(first, nullptr);

    engine.scenes().load("A");
    frame();

    EXPECT_EQ(ChessLevelManager::instance.get(), first);
    EXPECT_EQ(engine.scenes().activeScene().findObjectsOfType<ChessLevelManager>().size(), 1u);
}

}  // namespace
}  // namespace game

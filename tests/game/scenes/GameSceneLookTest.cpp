/*
 * Renders the board scene, then samples single pixels at points worked out from square names. One
 * test compares colours before and after a tap, one tells a hint's green from the last-move mark,
 * and one checks that light and dark squares stay apart on a wide window. Pixels come from the
 * picture last drawn, so a change to the board has to be rendered before it is sampled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"

namespace game {
namespace {

// Renders the scene the way a player sees it and checks a few pixels. The pictures stay in
// the test's folder for people to look at.
class GameSceneLookTest : public test::GameSceneTest {
protected:
    GameSceneLookTest() : GameSceneTest({450, 800, 1.0 / 60.0, false}) {}

    struct Rgb {
        int r, g, b;
    };
    // A pixel at (dx, dy) squares from the square's centre.
    Rgb pixelOf(const std::string& squareName, float dx = 0.4f, float dy = 0.4f) {
        rt::Vec2 centre = screenOf(squareName);
        // The distance between the a1 and b1 centres is one square in pixels, measured on each
        // call so it follows a resized window. An offset of 0.5 would be the square's edge, so the
        // default 0.4 lands near a corner, clear of the middle.
        float unit = screenOf("b1").x - screenOf("a1").x;
        // The packed pixel holds red in the top byte, then green, then blue; the lowest byte is
        // dropped.
        std::uint32_t p = backend.pixelAt(static_cast<int>(centre.x + dx * unit), static_cast<int>(centre.y + dy * unit));
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
    }
    static int brightness(Rgb c) { return c.r + c.g + c.b; }
};

TEST_F(GameSceneLookTest, ASelectedPieceShowsItsSquareAndTargetsMarked) {
    open(BoardMode::PlayerVsEngine);
    backend.draw();
    // The plain colours must be read before the tap, since they are the baseline for the marks.
    const Rgb plainE3 = pixelOf("e3", 0, 0);
    const Rgb plainE2 = pixelOf("e2", 0.46f, 0);
    const Rgb plainA3 = pixelOf("a3", 0, 0);

    tap("e2");
    ASSERT_TRUE(backend.saveScreenshot("game-scene-selected.png"));
    EXPECT_TRUE(std::filesystem::exists("game-scene-selected.png"));
    EXPECT_NE(brightness(pixelOf("e3", 0, 0)), brightness(plainE3)) << "the legal target e3 is marked";
    EXPECT_NE(brightness(pixelOf("e4", 0, 0)), brightness(plainE3)) << "so is e4";
    EXPECT_NE(brightness(pixelOf("e2", 0.46f, 0)), brightness(plainE2)) << "the selected square e2 is framed";
    EXPECT_EQ(brightness(pixelOf("a3", 0, 0)), brightness(plainA3)) << "other squares are not marked";
}

TEST_F(GameSceneLookTest, AHintIsGreenWhereTheLastMoveMarkIsNot) {
    open(BoardMode::PlayerVsPlayer, 1);
    board().SuggestMove();
    // The suggestion is worked out behind a hand-off, so frames are stepped until nothing is
    // pending.
    ASSERT_TRUE(stepUntil([this] { return !board()._engineHandOff->pending(); }));
    backend.draw();
    ASSERT_TRUE(backend.saveScreenshot("game-scene-hint.png"));
    std::vector<std::string> hinted;
    for (cgSquareScript* s : board()._squares) {
        if (s->transform().find("Highlighter")->gameObject().activeSelf()) hinted.push_back(s->uniqueName);
    }
    // A hint lights two squares, where the move starts and where it ends; this also keeps the loop
    // below from running over nothing.
    ASSERT_EQ(hinted.size(), 2u);
    for (const std::string& name : hinted) {
        const Rgb c = pixelOf(name);
        EXPECT_GT(c.g - c.r, 30) << name << " looks green";
        EXPECT_GT(c.g - c.b, 30) << name << " looks green";
    }

    tap("b1");
    tap("c3");
    ASSERT_TRUE(settle());
    backend.draw();
    // Yellow has red and green close together, so a small gap here separates it from the hint's
    // gap of over 30.
    const Rgb moved = pixelOf("c3");
    EXPECT_LT(moved.g - moved.r, 15) << "the last-move mark keeps its yellow";
}

TEST_F(GameSceneLookTest, AWideScreenShowsTheBoardInTwoSquareColours) {
    open(BoardMode::PlayerVsPlayer);
    backend.setScreenSize(800, 450);
    frames(1);
    ASSERT_TRUE(backend.saveScreenshot("game-scene-wide.png"));
    // Brightness sums three channels up to 765, so 120 means about 40 per channel.
    EXPECT_GT(brightness(pixelOf("b3")) - brightness(pixelOf("a3")), 120) << "light b3 against dark a3";
}

}  // namespace
}  // namespace game

/*
 * Opens a two-player game and checks the position it starts from, without playing a move: the
 * squares with their names and hidden overlays, then the pieces with their types and sprites. Both
 * tests use the shared scene fixture directly and read what the scene has built through the board.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameSceneTest.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Sprite.h"

namespace game {
namespace {

using test::GameSceneTest;

TEST_F(GameSceneTest, TheBoardHasSixtyFourNamedSquaresWithTheirOverlaysHidden) {
    open(BoardMode::PlayerVsPlayer);
    std::set<std::string> names;
    for (cgSquareScript* s : board()._squares) {
        auto* view = dynamic_cast<cgSquareScriptOrv*>(s);
        ASSERT_NE(view, nullptr);
        names.insert(view->uniqueName);
        // Columns and rows count from 1, so column 3 and row 5 give "c5".
        std::string expected{static_cast<char>('a' + view->colNumber - 1), static_cast<char>('0' + view->rowNumber)};
        EXPECT_EQ(view->uniqueName, expected);
        for (const char* overlay : {"Highlighter", "Highlighter2", "SelectedHighlighter", "CheckHighlighter"}) {
            rt::Transform* child = view->transform().find(overlay);
            ASSERT_NE(child, nullptr) << overlay;
            EXPECT_FALSE(child->gameObject().activeSelf()) << view->uniqueName << ' ' << overlay;
        }
    }
    // A set drops duplicates, so 64 entries mean that no two squares share a name.
    EXPECT_EQ(names.size(), 64u);
}

TEST_F(GameSceneTest, EveryPieceStandsOnItsStartingSquareWithItsSprite) {
    open(BoardMode::PlayerVsPlayer);
    // Type numbers from file a to file h. Black's are the same numbers negated, so d1 holds 5 and
    // d8 holds -5.
    const int backRank[] = {2, 3, 4, 5, 6, 4, 3, 2};
    for (int file = 0; file < 8; ++file) {
        const std::string f(1, static_cast<char>('a' + file));
        const std::pair<int, int> expected[] = {{1, backRank[file]}, {2, 1}, {7, -1}, {8, -backRank[file]}};
        for (auto [rank, type] : expected) {
            cgChessPieceScriptOrv* piece = pieceOn(f + std::to_string(rank));
            ASSERT_NE(piece, nullptr) << f << rank;
            EXPECT_EQ(piece->type, type) << f << rank;
            ASSERT_NE(piece->GetSprite(), nullptr);
            EXPECT_EQ(*piece->GetSprite(), *piece->sprites[cgChessPieceScriptOrv::spriteIndex(type)]);
        }
    }
    // The loop has found 8 * 4 = 32 pieces, so this count rules out extra ones elsewhere.
    EXPECT_EQ(board()._livePieces.size(), 32u);
}

}  // namespace
}  // namespace game

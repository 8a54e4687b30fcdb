#pragma once
// The board scene with positions set up from FEN, and the views read back by square name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameSceneTest.h"
#include "chess/rules/cgBoard.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"

namespace game::test {

class BoardTest : public GameSceneTest {
protected:
    using GameSceneTest::GameSceneTest;

    static std::shared_ptr<chess::cgBoard> fromFen(const std::string& fen) {
        auto board = std::make_shared<chess::cgBoard>();
        std::string error;
        EXPECT_TRUE(board->loadFEN(fen, error)) << error;
        return board;
    }

    // The scene in `sceneMode`, then a new game on the position in `mode`.
    void openAt(const std::string& fen, BoardMode mode, int level = 1, const Tweak& tweak = {}) {
        open(BoardMode::PlayerVsPlayer, level, tweak);
        board().start(fromFen(fen), mode);
        frames(1);
    }

    // Taps a piece, then its target, and waits for the turn to pass.
    void play(const std::string& from, const std::string& to) {
        tap(from);
        tap(to);
        ASSERT_TRUE(settle()) << from << "-" << to;
    }

    bool overlayShown(const std::string& squareName, const char* overlay) {
        rt::Transform* child = square(squareName)->transform().find(overlay);
        return child && child->gameObject().activeSelf();
    }

    std::string lastMove() {
        const chess::cgBoard& b = *board()._abstractBoard;
        if (b.moves.empty()) return "";
        return b.SquareNames[b.moves.back()->from] + "-" + b.SquareNames[b.moves.back()->to];
    }

    int code(const std::string& squareName) {
        chess::cgBoard& b = *board()._abstractBoard;
        return b.squares[b.IndexFromCellName(squareName)];
    }
};

}  // namespace game::test

#pragma once
// Positions for the rules tests, built from FEN so a reader sees the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chess/rules/cgBoard.h"

namespace chess {

inline cgBoard boardFromFEN(const std::string& fen) {
    cgBoard board;
    std::string error;
    EXPECT_TRUE(board.loadFEN(fen, error)) << fen << ": " << error;
    return board;
}

inline uint8_t sq(const char* name) {
    static const cgBoard standard;
    return standard.IndexFromCellName(name);
}

// Moves as "e2e4" words in list order.
inline std::string movesText(const cgBoard& board, const cgMoveList& list) {
    std::string text;
    for (const auto& m : list) {
        if (!text.empty()) text += ' ';
        if (m->from >= board.squares.size()) {
            text += "none";
            continue;
        }
        text += board.SquareNames[m->from] + board.SquareNames[m->to];
    }
    return text;
}

inline bool listHas(const cgBoard& board, const cgMoveList& list, const std::string& move) {
    std::string text = " ";
    text += movesText(board, list);
    text += ' ';
    std::string word = " ";
    word += move;
    word += ' ';
    return text.find(word) != std::string::npos;
}

}  // namespace chess

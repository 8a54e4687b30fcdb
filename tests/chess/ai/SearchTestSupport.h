#pragma once
// Helpers for the search tests: a plain search written straight from the
// rules of the search on cgBoard's public operations, positions from seeded
// random play, and a way to run the engine and keep what it hands back.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "chess/ai/cgEngine.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgValueModifiers.h"

namespace chess {

inline cgBoard boardFromFen(const std::string& fen) {
    cgBoard board;
    std::string error;
    EXPECT_TRUE(board.loadFEN(fen, error)) << fen << ": " << error;
    return board;
}

inline std::string moveName(const cgBoard& board, const cgSimpleMove& m) {
    return board.SquareNames[m.from] + board.SquareNames[m.to];
}

// Plays a strict legal move given as "e2e4".
inline void playMove(cgBoard& board, const std::string& name) {
    for (const auto& m : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        if (moveName(board, *m) == name) {
            board.move(m);
            return;
        }
    }
    ADD_FAILURE() << name << " is not legal here";
}

struct RatedMove {
    uint8_t from;
    uint8_t to;
    int val;
    bool operator==(const RatedMove&) const = default;
};

inline std::vector<RatedMove> rated(const cgMoveList& list) {
    std::vector<RatedMove> out;
    for (const auto& m : list) out.push_back({m->from, m->to, m->val});
    return out;
}

inline void PrintTo(const RatedMove& m, std::ostream* os) {
    *os << int(m.from) << "-" << int(m.to) << ":" << m.val;
}

// Alpha-beta as the rules give it: make, score or recurse over findLegalMoves
// with the strict cut-off, take back.
inline int plainAlfaBeta(cgBoard& board, const cgMovePtr& node, int depth, int alpha, int beta, bool maximizing) {
    board.move(node);
    int value;
    if (depth == 0) {
        value = board.Evaluate();
    } else if (maximizing) {
        value = INT_MIN;
        for (const auto& m : board.findLegalMoves(true)) {
            value = std::max(value, plainAlfaBeta(board, m, depth - 1, alpha, beta, false));
            alpha = std::max(alpha, value);
            if (alpha > beta) break;
        }
    } else {
        value = INT_MAX;
        for (const auto& m : board.findLegalMoves(false)) {
            value = std::min(value, plainAlfaBeta(board, m, depth - 1, alpha, beta, true));
            beta = std::min(beta, value);
            if (beta < alpha) break;
        }
    }
    board.revert();
    return value;
}

struct PlainResult {
    cgMoveList moves;
    int64_t examined = 0;
};

inline void plainSort(cgMoveList& list, bool white) {
    std::stable_sort(list.begin(), list.end(), [](const cgMovePtr& a, const cgMovePtr& b) { return a->val < b->val; });
    if (white) std::reverse(list.begin(), list.end());
}

// The whole search on a duplicate of `position`: root list, depth per root
// move, values, and the two sorts (after the root moves and on completion).
inline PlainResult plainSearch(const cgBoard& position, bool white, int weak, int strong, int endGame) {
    cgBoard board = position.duplicate();
    PlainResult result;
    result.moves = board.findStrictLegalMoves(white);
    if (result.moves.size() >= 2) {
        for (const auto& m : result.moves) {
            int depth = m->positionalVal > cgValueModifiers::AlphaBeta_Strong_Delineation ? strong : weak;
            if (result.moves.size() <= 9) depth = endGame;
            m->val = plainAlfaBeta(board, m, depth, INT_MIN, INT_MAX, !white);
        }
        plainSort(result.moves, white);
    }
    plainSort(result.moves, white);
    result.examined = board.moveCount;
    return result;
}

// Positions reached by seeded random play from the start, one per ply.
inline std::vector<cgBoard> randomPositions(unsigned seed, int games, int plies) {
    std::mt19937 rng(seed);
    std::vector<cgBoard> positions;
    for (int g = 0; g < games; ++g) {
        cgBoard board;
        for (int ply = 0; ply < plies; ++ply) {
            const cgMoveList legal = board.findStrictLegalMoves(board.whiteTurnToMove());
            if (legal.empty()) break;
            board.move(legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(rng)]);
            positions.push_back(board.duplicate());
        }
    }
    return positions;
}

struct EngineResult {
    std::vector<RatedMove> moves;
    int calls = 0;
    int64_t examined = 0;
};

inline void setDepths(cgEngine& engine, int weak, int strong, int endGame) {
    engine.searchDepthWeak = static_cast<uint8_t>(weak);
    engine.searchDepthStrong = static_cast<uint8_t>(strong);
    engine.searchDepthEndGame = static_cast<uint8_t>(endGame);
}

// Worker mode with the engine's current settings.
inline EngineResult runWorker(cgEngine& engine, const cgBoard& position, bool white) {
    EngineResult result;
    engine.makeMove(
        position.duplicate(), white,
        [&](cgMoveList& list) {
            result.moves = rated(list);
            ++result.calls;
        },
        nullptr, false);
    result.examined = engine.boardStatesExamined;
    return result;
}

// Routine mode, advanced to its end; `resumptions` counts the advances after the start.
inline EngineResult runRoutine(cgEngine& engine, const cgBoard& position, bool white, int* resumptions = nullptr) {
    EngineResult result;
    int count = 0;
    engine.makeMoveMono(
        [&](AnalysisRoutine routine) {
            routine.next();
            while (routine.next()) ++count;
            ++count;
        },
        position.duplicate(), white,
        [&](cgMoveList& list) {
            result.moves = rated(list);
            ++result.calls;
        },
        nullptr);
    if (resumptions) *resumptions = count;
    result.examined = engine.boardStatesExamined;
    return result;
}

}  // namespace chess

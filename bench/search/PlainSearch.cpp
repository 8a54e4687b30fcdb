/*
 * Rates each strict legal move of one side by a fixed-depth alpha-beta search and returns them
 * best first. rate() picks a depth per move and calls alfaBeta, which plays the move, recurses
 * through the replies and reverts before returning, so one board serves the whole tree. High
 * values favour White, who maximizes.
 */
#include "PlainSearch.h"

#include <algorithm>
#include <climits>

#include "chess/rules/cgValueModifiers.h"

namespace chess {

PlainSearch::Result PlainSearch::rate(cgBoard board, bool white, int weak, int strong, int endGame) {
    Result result;
    result.moves = board.findStrictLegalMoves(white);
    if (result.moves.size() >= 2) {
        for (const cgMovePtr& move : result.moves) {
            int depth = move->positionalVal > cgValueModifiers::AlphaBeta_Strong_Delineation ? strong : weak;
            // A short list overrides both depths: with 9 moves or fewer, all are searched to
            // endGame.
            if (result.moves.size() <= 9) depth = endGame;
            move->val = alfaBeta(board, move, depth, INT_MIN, INT_MAX, !white);
        }
        sort(result.moves, white);
    }
    // For White, equal moves a, b leave the first sort as b, a; this second one restores a, b.
    sort(result.moves, white);
    result.examined = board.moveCount;
    return result;
}

int PlainSearch::alfaBeta(cgBoard& board, const cgMovePtr& node, int depth, int alpha, int beta, bool maximizing) {
    board.move(node);
    int value;
    if (depth == 0) {
        value = board.Evaluate();
    } else if (maximizing) {
        value = INT_MIN;
        for (const cgMovePtr& move : board.findLegalMoves(true)) {
            value = std::max(value, alfaBeta(board, move, depth - 1, alpha, beta, false));
            alpha = std::max(alpha, value);
            // Equal bounds do not cut off.
            if (alpha > beta) break;
        }
    } else {
        value = INT_MAX;
        for (const cgMovePtr& move : board.findLegalMoves(false)) {
            value = std::min(value, alfaBeta(board, move, depth - 1, alpha, beta, true));
            beta = std::min(beta, value);
            if (beta < alpha) break;
        }
    }
    board.revert();
    return value;
}

void PlainSearch::sort(cgMoveList& moves, bool white) {
    std::stable_sort(moves.begin(), moves.end(), [](const cgMovePtr& a, const cgMovePtr& b) { return a->val < b->val; });
    if (white) std::reverse(moves.begin(), moves.end());
}

}  // namespace chess

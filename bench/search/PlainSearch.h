#pragma once
// The search written plainly on cgBoard's public operations, the benchmark's
// baseline: shared records in lists allocated at every node, move sets found
// by text key, moves played and taken back on the board it is given.
#include "chess/rules/cgBoard.h"

namespace chess {

class PlainSearch {
public:
    struct Result {
        cgMoveList moves;  // best first for the side searched
        int64_t examined = 0;  // the search board's move counter
    };

    static Result rate(cgBoard board, bool white, int weak, int strong, int endGame);

private:
    static int alfaBeta(cgBoard& board, const cgMovePtr& node, int depth, int alpha, int beta, bool maximizing);
    static void sort(cgMoveList& moves, bool white);
};

}  // namespace chess

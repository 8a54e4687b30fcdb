#pragma once
// Hands out a list in generation order the way findLegalMoves orders it:
// highest positionalVal first, equal weights in generation order. The first
// few are picked from the unsorted list, so a node cut off early never pays
// for sorting the rest; the remainder is then sorted once, by counting.
#include "chess/rules/FastMove.h"

namespace chess {

class WeightOrder {
public:
    // `scratch` holds as many moves as the list; it is only used within next().
    WeightOrder(FastMove* moves, int count, FastMove* scratch) : _moves(moves), _count(count), _scratch(scratch) {}

    // The next move, or null after the last. Earlier pointers stay valid only
    // until the next call.
    FastMove* next() {
        if (_handedOut == _count) return nullptr;
        if (!_sorted && _handedOut == kPicks) sortRest();
        FastMove* move = _sorted ? _moves + _handedOut : pick();
        ++_handedOut;
        return move;
    }

private:
    static constexpr int kPicks = 4;

    FastMove* pick();
    FastMove* take(int index);
    void sortRest();

    FastMove* _moves;
    int _count;
    FastMove* _scratch;
    int _handedOut = 0;
    int _lastWeight = 0;
    int _lastIndex = -1;  // of the last pick in generation order; -1 before the first
    bool _sorted = false;
};

}  // namespace chess

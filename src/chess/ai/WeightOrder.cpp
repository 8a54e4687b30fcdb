#include "chess/ai/WeightOrder.h"

#include <algorithm>
#include <climits>

namespace chess {

// The first move after the last pick in (weight descending, index ascending)
// order: a later move of the same weight if there is one, else the first move
// of the highest weight below it. No move can weigh more than the ceiling, so
// the first one that does ends the search.
FastMove* WeightOrder::pick() {
    if (_lastIndex >= 0) {
        for (int j = _lastIndex + 1; j < _count; ++j) {
            if (_moves[j].positionalVal == _lastWeight) return take(j);
        }
    }
    const int ceiling = _lastIndex < 0 ? 127 : _lastWeight - 1;
    int best = -1;
    int bestWeight = INT_MIN;
    for (int j = 0; j < _count; ++j) {
        const int weight = _moves[j].positionalVal;
        if (weight > ceiling || weight <= bestWeight) continue;
        best = j;
        bestWeight = weight;
        if (weight == ceiling) break;
    }
    return take(best);
}

FastMove* WeightOrder::take(int index) {
    _lastWeight = _moves[index].positionalVal;
    _lastIndex = index;
    return _moves + index;
}

// Gathers the moves not handed out, in generation order, and sorts them
// stably by counting weights; the first kPicks slots' moves are done with.
void WeightOrder::sortRest() {
    int rest = 0;
    int lowest = 127;
    int highest = -128;
    for (int j = 0; j < _count; ++j) {
        const int weight = _moves[j].positionalVal;
        const bool handedOut = weight > _lastWeight || (weight == _lastWeight && j <= _lastIndex);
        if (handedOut) continue;
        _scratch[rest++] = _moves[j];
        lowest = std::min(lowest, weight);
        highest = std::max(highest, weight);
    }
    // starts[w] is where the first move of weight highest - w goes; only the
    // entries the weights reach are cleared.
    int starts[257];
    std::fill(starts, starts + std::max(highest - lowest + 2, 0), 0);
    for (int j = 0; j < rest; ++j) ++starts[highest - _scratch[j].positionalVal + 1];
    for (int w = 1; w <= highest - lowest; ++w) starts[w] += starts[w - 1];
    FastMove* out = _moves + kPicks;
    for (int j = 0; j < rest; ++j) out[starts[highest - _scratch[j].positionalVal]++] = _scratch[j];
    _sorted = true;
}

}  // namespace chess

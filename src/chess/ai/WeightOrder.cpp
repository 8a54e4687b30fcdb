#include "chess/ai/WeightOrder.h"

#include <algorithm>

namespace chess {

FastMove* WeightOrder::next() {
    if (_handedOut == _count) return nullptr;
    if (!_sorted && _handedOut == kPicks) sortRest();
    FastMove* move = _sorted ? _moves + _handedOut : pick();
    ++_handedOut;
    return move;
}

// The first move after the last pick in (weight descending, index ascending) order.
FastMove* WeightOrder::pick() {
    int best = -1;
    for (int j = 0; j < _count; ++j) {
        const int weight = _moves[j].positionalVal;
        const bool after = _lastIndex < 0 || weight < _lastWeight || (weight == _lastWeight && j > _lastIndex);
        if (after && (best < 0 || weight > _moves[best].positionalVal)) best = j;
    }
    _lastWeight = _moves[best].positionalVal;
    _lastIndex = best;
    return _moves + best;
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
    // starts[w] is where the first move of weight highest - w goes.
    int starts[257] = {};
    for (int j = 0; j < rest; ++j) ++starts[highest - _scratch[j].positionalVal + 1];
    for (int w = 1; w <= highest - lowest; ++w) starts[w] += starts[w - 1];
    FastMove* out = _moves + kPicks;
    for (int j = 0; j < rest; ++j) out[starts[highest - _scratch[j].positionalVal]++] = _scratch[j];
    _sorted = true;
}

}  // namespace chess

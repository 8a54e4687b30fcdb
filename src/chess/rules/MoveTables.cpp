#include "chess/rules/MoveTables.h"

#include <algorithm>

namespace chess {

MoveTables::MoveTables(const std::map<std::string, cgMoveSet>& sets, int squareCount)
    : _squareCount(squareCount),
      _offset(static_cast<size_t>(squareCount) * kSlots),
      _length(static_cast<size_t>(squareCount) * kSlots),
      _captureStart(static_cast<size_t>(squareCount) * kSlots) {
    static const char* const kKinds[kSlots] = {"-1", "1", "2", "3", "4", "5", "6"};
    for (int square = 0; square < squareCount; ++square) {
        int mostTargets = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const cgMoveSet& set = sets.at(kKinds[slot] + std::to_string(square));
            _offset[index(slot, square)] = static_cast<uint32_t>(_entries.size());
            _length[index(slot, square)] = static_cast<uint16_t>(set.moves.size());
            const auto separator = std::find(set.moves.begin(), set.moves.end(), int16_t{-2});
            _captureStart[index(slot, square)] = static_cast<uint16_t>(separator - set.moves.begin() + 1);
            _entries.insert(_entries.end(), set.moves.begin(), set.moves.end());
            _values.insert(_values.end(), set.positionalValues.begin(), set.positionalValues.end());
            const auto targets = std::count_if(set.moves.begin(), set.moves.end(), [](int16_t m) { return m >= 0; });
            mostTargets = std::max(mostTargets, static_cast<int>(targets));
        }
        _listCapacity += mostTargets;
    }
    // Ray walks may read one entry past the end of the last set.
    _entries.push_back(-1);
    _values.push_back(0);
    _listCapacity += 3;  // two castling moves, or the placeholder
}

}  // namespace chess

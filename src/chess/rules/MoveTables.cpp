/*
 * Flattens the board's text-keyed move sets into parallel arrays, so that a set is found by
 * arithmetic on slot and square. The constructor appends the sets one by one, deriving capture
 * masks, a bound on list size and, through addRays, a bitboard per sliding ray, and takes the
 * views last. After that only the bitboard tables are still to be built, on first request.
 */
#include "chess/rules/MoveTables.h"

#include <algorithm>

#include "chess/rules/BitboardTables.h"
#include "chess/rules/ChessTypes.h"

namespace chess {

MoveTables::MoveTables(const std::map<std::string, cgMoveSet>& sets, int squareCount)
    : _squareCount(squareCount),
      _offset(static_cast<size_t>(squareCount) * kSlots),
      _length(static_cast<size_t>(squareCount) * kSlots),
      _captureStart(static_cast<size_t>(squareCount) * kSlots),
      _words((squareCount + 63) / 64),
      _captureReach(static_cast<size_t>(squareCount) * kSlots * static_cast<size_t>(_words), 0),
      _raysAsBitboards(squareCount <= 64),
      _rayOffset(static_cast<size_t>(squareCount) * kSlots, 0),
      _rayCount(static_cast<size_t>(squareCount) * kSlots, 0) {
    static const char* const kKinds[kSlots] = {"-1", "1", "2", "3", "4", "5", "6"};
    for (int square = 0; square < squareCount; ++square) {
        int mostTargets = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const cgMoveSet& set = sets.at(kKinds[slot] + std::to_string(square));
            _offset[index(slot, square)] = static_cast<uint32_t>(_entries.size());
            _length[index(slot, square)] = static_cast<uint16_t>(set.moves.size());
            const auto separator = std::find(set.moves.begin(), set.moves.end(), int16_t{-2});
            // With no separator, find() gives end() and the start becomes length + 1, so a loop
            // bounded by the length runs zero times.
            _captureStart[index(slot, square)] = static_cast<uint16_t>(separator - set.moves.begin() + 1);
            // Pawns capture only on the targets after the separator.
            const auto capturesFrom = slot > 1 ? set.moves.begin() : separator == set.moves.end() ? separator : separator + 1;
            uint64_t* reach = _captureReach.data() + static_cast<size_t>(index(slot, square)) * _words;
            for (auto m = capturesFrom; m != set.moves.end(); ++m) {
                // On 100 squares there are (100 + 63) / 64 = 2 words, and target 70 sets bit 6 of
                // word 1.
                if (*m >= 0) reach[*m / 64] |= uint64_t{1} << (*m % 64);
            }
            if (_raysAsBitboards && isSlider(static_cast<Piece::Kind>(slot))) addRays(slot, square, set.moves);
            _entries.insert(_entries.end(), set.moves.begin(), set.moves.end());
            _values.insert(_values.end(), set.positionalValues.begin(), set.positionalValues.end());
            for (int8_t value : set.positionalValues) _heaviestValue = std::max(_heaviestValue, value);
            const auto targets = std::count_if(set.moves.begin(), set.moves.end(), [](int16_t m) { return m >= 0; });
            mostTargets = std::max(mostTargets, static_cast<int>(targets));
        }
        // A square holds one piece at a time, so its busiest kind bounds its moves.
        _listCapacity += mostTargets;
    }
    // Ray walks may read one entry past the end of the last set.
    _entries.push_back(-1);
    _values.push_back(0);
    _listCapacity += 3;  // two castling moves, or the placeholder
    // Views hold raw pointers, so they wait until the arrays have stopped growing; a later
    // push_back could move the storage.
    _views.reserve(_offset.size());
    for (size_t i = 0; i < _offset.size(); ++i) {
        _views.push_back(View{_entries.data() + _offset[i], _values.data() + _offset[i], _rays.data() + _rayOffset[i],
                              _length[i], _captureStart[i], _rayCount[i]});
    }
}

MoveTables::~MoveTables() = default;

const BitboardTables* MoveTables::bitboardTables() const {
    // Boards on several threads may ask at once: one builds, the others wait.
    std::call_once(_bitboardTablesBuilt, [this] { _bitboardTables = BitboardTables::build(*this); });
    return _bitboardTables.get();
}

// Splits a set at its ray ends: {5, 6, 7, -1, -1, 13, 21, -1} gives a ray at start 0 of length 3
// and one at start 5 of length 2, and the empty run between adds none.
void MoveTables::addRays(int slot, int square, const std::vector<int16_t>& moves) {
    _rayOffset[index(slot, square)] = static_cast<uint32_t>(_rays.size());
    size_t start = 0;
    while (start < moves.size()) {
        size_t end = start;
        while (end < moves.size() && moves[end] != kRayEnd) ++end;
        if (end > start) {
            Ray ray{0, static_cast<uint16_t>(start), static_cast<uint8_t>(end - start),
                    end - start < 2 || moves[start + 1] > moves[start]};
            for (size_t i = start; i < end; ++i) {
                // One ray that turns back or holds another negative entry switches bitboards off
                // for the whole board.
                if (moves[i] < 0 || (i > start && (moves[i] > moves[i - 1]) != ray.ascending)) _raysAsBitboards = false;
                if (moves[i] >= 0) ray.squares |= uint64_t{1} << moves[i];
            }
            _rays.push_back(ray);
            ++_rayCount[index(slot, square)];
        }
        start = end + 1;
    }
}

}  // namespace chess

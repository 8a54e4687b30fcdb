#pragma once
// What the fast path's bitboard boards read of the move tables, laid out once per
// set of tables and shared read-only by every board built on them: the move
// set of each piece code on each square, the move of each entry, and the
// squares before each target of a sliding piece's rays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "chess/rules/FastMove.h"
#include "chess/rules/MoveTables.h"

namespace chess {

class BitboardTables {
public:
    // A piece code's move set from one square, as the bitboard generation reads it.
    struct Set {
        enum Walk : uint8_t { Slides, Leaps, PawnSteps, KingSteps };
        const FastMove* steps;  // the move of each entry, from the set's square to its target
        const int16_t* entries;
        const MoveTables::Ray* rays;
        const uint64_t* between;  // sliding pieces: betweenOf their slot and square
        uint64_t reach;  // the tables' captureReach, 0 for an empty square
        uint64_t firstRaySquares;  // pawns: the targets of the first ray of forward steps
        uint16_t length;
        uint16_t forward;       // pawns: the entries before the capture targets
        uint16_t firstRay;      // pawns: the entries of the first ray of forward steps
        uint16_t captureStart;  // pawns: the first capture target
        uint8_t rayCount;
        Walk walk;
    };

    // Null unless the tables' rays can be bitboards (MoveTables::raysAsBitboards) and
    // no sliding set's rays cross each other or their own square.
    static std::unique_ptr<const BitboardTables> build(const MoveTables& tables);

    // Code 0 gives the empty square's set, with nothing to walk.
    const Set& set(int8_t code, uint8_t square) const { return _sets[static_cast<size_t>((code + 6) * 64 + square)]; }
    // Of a sliding slot's set from `square`: by target, the squares of its ray before it.
    const uint64_t* betweenOf(int slot, uint8_t square) const { return _between.data() + betweenIndex(slot, square); }

    BitboardTables(const BitboardTables&) = delete;
    BitboardTables& operator=(const BitboardTables&) = delete;

private:
    BitboardTables() = default;
    static size_t betweenIndex(int slot, uint8_t square) {
        return static_cast<size_t>(((slot == 2 ? 0 : slot - 3) * 64 + square) * 64);
    }
    bool buildBetween(const MoveTables& tables);
    void buildSteps(const MoveTables& tables);
    void buildSets(const MoveTables& tables);

    std::vector<uint64_t> _between;  // for slots 2, 4 and 5
    std::vector<FastMove> _steps;    // of Set::steps, by entry as the tables lay them out
    std::vector<Set> _sets;          // by (piece code + 6) * 64 + square
};

}  // namespace chess

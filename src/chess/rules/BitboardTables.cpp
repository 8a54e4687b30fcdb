/*
 * Turns the move tables into flat arrays that a bitboard board can index by piece code and square.
 * build runs three passes in a fixed order: the squares before each sliding target, then a ready
 * move for each entry, then one Set per code and square that ties them together. The Sets hold raw
 * pointers into the first two arrays and into the MoveTables themselves, so those arrays must not
 * be resized afterwards and the tables must outlive the result.
 */
#include "chess/rules/BitboardTables.h"

#include <algorithm>

#include "chess/rules/ChessTypes.h"

namespace chess {

std::unique_ptr<const BitboardTables> BitboardTables::build(const MoveTables& tables) {
    if (!tables.raysAsBitboards()) return nullptr;
    std::unique_ptr<BitboardTables> built(new BitboardTables());
    if (!built->buildBetween(tables)) return nullptr;
    built->buildSteps(tables);
    built->buildSets(tables);
    return built;
}

// False when a sliding set's rays cross each other or its own square: such
// sets are walked set by set instead.
bool BitboardTables::buildBetween(const MoveTables& tables) {
    // One block of 64 targets per sliding slot and square: betweenIndex maps slots 2, 4 and 5 to
    // 0, 1 and 2, so slot 4 on square 10 starts at (64 + 10) * 64 = 4736. Targets on no ray keep
    // 0.
    _between.assign(3 * 64 * 64, 0);
    for (int slot : {Piece::Rook, Piece::Bishop, Piece::Queen}) {
        for (int square = 0; square < tables.squareCount(); ++square) {
            const MoveTables::View& set = tables.view(slot, square);
            uint64_t* between = _between.data() + betweenIndex(slot, static_cast<uint8_t>(square));
            // Starts with the set's own square, so a ray that comes back to it is refused like one
            // that crosses another.
            uint64_t seen = uint64_t{1} << square;
            for (const MoveTables::Ray* ray = set.rays; ray != set.rays + set.rayCount; ++ray) {
                if ((ray->squares & seen) != 0) return false;
                seen |= ray->squares;
                uint64_t before = 0;
                for (int i = 0; i < ray->length; ++i) {
                    const int to = set.entries[ray->start + i];
                    // Stored before the target's own bit is added, so a target is not among its
                    // own blockers. A ray 48, 40, 32 gives 0 for 48, bit 48 for 40, and bits 48
                    // and 40 for 32.
                    between[to] = before;
                    before |= uint64_t{1} << to;
                }
            }
        }
    }
    return true;
}

void BitboardTables::buildSteps(const MoveTables& tables) {
    const int16_t* base = tables.entries(0, 0);
    size_t entries = 0;
    for (int square = 0; square < tables.squareCount(); ++square) {
        for (int slot = 0; slot < MoveTables::kSlots; ++slot) {
            const MoveTables::View& set = tables.view(slot, square);
            // The furthest end of a set, counted from the first set's entries, gives the size; all
            // sets must therefore lie in one array.
            entries = std::max(entries, static_cast<size_t>(set.entries - base) + set.length);
        }
    }
    _steps.resize(entries);
    for (int square = 0; square < tables.squareCount(); ++square) {
        for (int slot = 0; slot < MoveTables::kSlots; ++slot) {
            const MoveTables::View& set = tables.view(slot, square);
            FastMove* steps = _steps.data() + (set.entries - base);
            for (int i = 0; i < set.length; ++i) {
                // Negative entries are ray and capture markers. Their moves stay unfilled but keep
                // their place, so steps and entries share one index.
                if (set.entries[i] >= 0) {
                    steps[i] = FastMove{static_cast<uint8_t>(square), static_cast<uint8_t>(set.entries[i]),
                                        set.values[i]};
                }
            }
        }
    }
}

void BitboardTables::buildSets(const MoveTables& tables) {
    const int16_t* base = tables.entries(0, 0);
    // Value-initialised, so the row of code 0, which the loop skips, has null pointers and zero
    // counts.
    _sets.resize(13 * 64);
    for (int code = -6; code <= 6; ++code) {
        if (code == 0) continue;
        const int slot = MoveTables::slotFor(static_cast<int8_t>(code));
        const Set::Walk walk = slot <= 1  ? Set::PawnSteps
                               : slot == Piece::Knight ? Set::Leaps
                               : slot == Piece::King ? Set::KingSteps
                                           : Set::Slides;
        for (int square = 0; square < tables.squareCount(); ++square) {
            const MoveTables::View& set = tables.view(slot, square);
            // Leaves out the kPawnCapturesNext marker just before the captures. For entries 44,
            // 36, -1, -2, 43, 45, captureStart is 4, forward 3 and firstRay 2.
            const auto forward = static_cast<uint16_t>(std::min<int>(set.captureStart - 1, set.length));
            const auto firstRay =
                static_cast<uint16_t>(std::find(set.entries, set.entries + forward, -1) - set.entries);
            uint64_t firstRaySquares = 0;
            if (walk == Set::PawnSteps) {
                for (int i = 0; i < firstRay; ++i) firstRaySquares |= uint64_t{1} << set.entries[i];
            }
            _sets[static_cast<size_t>((code + 6) * 64 + square)] =
                Set{_steps.data() + (set.entries - base),
                    set.entries,
                    set.rays,
                    walk == Set::Slides ? betweenOf(slot, static_cast<uint8_t>(square)) : nullptr,
                    *tables.captureReach(slot, square),
                    firstRaySquares,
                    set.length,
                    forward,
                    firstRay,
                    set.captureStart,
                    set.rayCount,
                    walk};
        }
    }
}

}  // namespace chess

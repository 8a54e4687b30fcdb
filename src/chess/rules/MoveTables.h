#pragma once
// The board's move sets laid out flat for the fast path: one run of entries
// per (kind, square), looked up by index instead of by text key. Built from
// the board's dictionary, so both paths walk the very same sets.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "chess/rules/cgMoveSet.h"

namespace chess {

class BitboardTables;

class MoveTables {
public:
    // Kind slots: 0 black pawn, 1 white pawn, 2 rook, 3 knight, 4 bishop, 5 queen, 6 king.
    static constexpr int kSlots = 7;
    static int slotFor(int8_t piece) { return piece == -1 ? 0 : (piece < 0 ? -piece : piece); }

    MoveTables(const std::map<std::string, cgMoveSet>& sets, int squareCount);
    ~MoveTables();
    // Views point into the tables.
    MoveTables(const MoveTables&) = delete;
    MoveTables& operator=(const MoveTables&) = delete;

    int squareCount() const { return _squareCount; }
    // The set's entries (targets, -1 ray end, -2 pawn capture section) and their gains.
    const int16_t* entries(int slot, int square) const { return _entries.data() + _offset[index(slot, square)]; }
    const int8_t* values(int slot, int square) const { return _values.data() + _offset[index(slot, square)]; }
    int length(int slot, int square) const { return _length[index(slot, square)]; }
    // Pawn sets: where the capture-only targets start (the entry after -2).
    int captureStart(int slot, int square) const { return _captureStart[index(slot, square)]; }
    // Most moves one side can have at once, castling and the placeholder included.
    int listCapacity() const { return _listCapacity; }
    // Words of squares (bit i % 64 of word i / 64) a piece of the slot on the
    // square could capture on if nothing stood in between: a quick test that a
    // walk of its set finds no capture.
    const uint64_t* captureReach(int slot, int square) const {
        return _captureReach.data() + static_cast<size_t>(index(slot, square)) * _words;
    }
    int words() const { return _words; }

    // A sliding set's ray as one bitboard, for boards of up to 64
    // squares whose rays all run one way through the indices: the first
    // piece on the ray is then its lowest (ascending) or highest square.
    struct Ray {
        uint64_t squares;
        uint16_t start;  // of its first entry in the set
        uint8_t length;  // its entries
        bool ascending;
    };
    bool raysAsBitboards() const { return _raysAsBitboards; }
    const Ray* rays(int slot, int square) const { return _rays.data() + _rayOffset[index(slot, square)]; }
    int rayCount(int slot, int square) const { return _rayCount[index(slot, square)]; }
    // All of one set at once, for the walks that read several of its parts.
    struct View {
        const int16_t* entries;
        const int8_t* values;
        const Ray* rays;
        uint16_t length;
        uint16_t captureStart;
        uint8_t rayCount;
    };
    const View& view(int slot, int square) const { return _views[static_cast<size_t>(index(slot, square))]; }
    // The highest gain of any entry.
    int8_t heaviestValue() const { return _heaviestValue; }
    // The bitboard boards' tables, laid out on first use and then shared by every
    // fast board on these tables; null when the rays cannot be bitboards.
    const BitboardTables* bitboardTables() const;

private:
    int index(int slot, int square) const { return square * kSlots + slot; }
    void addRays(int slot, int square, const std::vector<int16_t>& moves);

    int _squareCount;
    std::vector<uint32_t> _offset;
    std::vector<uint16_t> _length;
    std::vector<uint16_t> _captureStart;
    std::vector<int16_t> _entries;
    std::vector<int8_t> _values;
    int _listCapacity = 0;
    int _words;
    std::vector<uint64_t> _captureReach;
    int8_t _heaviestValue = INT8_MIN;
    bool _raysAsBitboards;
    std::vector<Ray> _rays;
    std::vector<uint32_t> _rayOffset;
    std::vector<uint8_t> _rayCount;
    std::vector<View> _views;
    mutable std::once_flag _bitboardTablesBuilt;
    mutable std::unique_ptr<const BitboardTables> _bitboardTables;
};

}  // namespace chess

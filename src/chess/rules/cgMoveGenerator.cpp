/*
 * Works out piece targets by adding signed offsets to a square's index, with squares numbered row
 * by row from the top, so that up is minus the width. The constructor prepares the offsets, the
 * side borders and the pawn rows; the Emulate methods only read them. Single steps are tested by
 * canStep, and sliding pieces share FindRayMoves. Occupied squares play no part here.
 */
#include "chess/rules/cgMoveGenerator.h"

#include <algorithm>

namespace chess {

// Width 8 gives down 8, up -8, left-up -9 and right-up -7. The direction lists are built from the
// offset members, which must therefore stay declared before them. The square count is kept in
// eight bits, so width times height may be at most 255.
cgMoveGenerator::cgMoveGenerator(int width, int height)
    : LEFT_(-1),
      LEFT_DOWN_(static_cast<int8_t>(width - 1)),
      DOWN_(static_cast<int8_t>(width)),
      RIGHT_DOWN_(static_cast<int8_t>(width + 1)),
      RIGHT_(1),
      RIGHT_UP_(static_cast<int8_t>(1 - width)),
      UP_(static_cast<int8_t>(-width)),
      LEFT_UP_(static_cast<int8_t>(-1 - width)),
      _leftDir{LEFT_DOWN_, LEFT_, LEFT_UP_},
      _rightDir{RIGHT_DOWN_, RIGHT_, RIGHT_UP_},
      _maxCellIndex(static_cast<uint8_t>(width * height)) {
    for (int k = 0; k < height; ++k) {
        _rightBorder.push_back(width - 1 + k * width);
        _leftBorder.push_back(k * width);
    }
    for (int i = 0; i < width; ++i) {
        // On an 8x8 board White's pawns start on 48 to 55 and Black's on 8 to 15.
        _whitePawnRow.push_back((height - 2) * width + i);
        _blackPawnRow.push_back(width + i);
    }
}

bool cgMoveGenerator::canStep(int square, int direction) const {
    auto contains = [](const std::vector<int>& list, int value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    // The range test below cannot notice a step that wraps round a side. On width 8, one step
    // right from 7 gives 8, a valid index but the first square of the next row.
    if (contains(_leftBorder, square) && contains(_leftDir, direction)) return false;
    if (contains(_rightBorder, square) && contains(_rightDir, direction)) return false;
    const int target = square + direction;
    return target >= 0 && target < _maxCellIndex;
}

std::vector<int> cgMoveGenerator::queenDirections() const {
    return {LEFT_, LEFT_DOWN_, DOWN_, RIGHT_DOWN_, RIGHT_, RIGHT_UP_, UP_, LEFT_UP_};
}

std::vector<int> cgMoveGenerator::FindRayMoves(const std::vector<int>& directions, int indexPosition) const {
    std::vector<int> result;
    for (int direction : directions) {
        int square = indexPosition;
        while (canStep(square, direction)) {
            square += direction;
            result.push_back(square);
        }
        // The marker is added even for a ray with no squares, so there is one for each direction.
        // From square 0 of an 8x8 board a rook gets -1, -1, then 8 to 56 and -1, then 1 to 7 and
        // -1.
        result.push_back(-1);
    }
    return result;
}

std::vector<int> cgMoveGenerator::EmulateRookAt(int pos) const {
    return FindRayMoves({UP_, LEFT_, DOWN_, RIGHT_}, pos);
}

std::vector<int> cgMoveGenerator::EmulateBishopAt(int pos) const {
    return FindRayMoves({LEFT_UP_, RIGHT_UP_, LEFT_DOWN_, RIGHT_DOWN_}, pos);
}

std::vector<int> cgMoveGenerator::EmulateQueenAt(int pos) const {
    return FindRayMoves(queenDirections(), pos);
}

std::vector<int> cgMoveGenerator::EmulateKingAt(int indexPosition) const {
    std::vector<int> result;
    for (int direction : queenDirections()) {
        if (canStep(indexPosition, direction)) result.push_back(indexPosition + direction);
    }
    return result;
}

std::vector<int> cgMoveGenerator::EmulateKnightAt(int indexPosition) const {
    // A knight's jump is split into three single steps so that canStep can check each against the
    // borders. From square 0 on 8x8 only two paths survive, giving 17 and 10.
    const std::vector<std::vector<int>> paths = {
        {UP_, UP_, LEFT_},       {UP_, UP_, RIGHT_},    {LEFT_, LEFT_, UP_},     {LEFT_, LEFT_, DOWN_},
        {DOWN_, DOWN_, LEFT_},   {DOWN_, DOWN_, RIGHT_}, {RIGHT_, RIGHT_, UP_},   {RIGHT_, RIGHT_, DOWN_},
    };
    std::vector<int> result;
    for (const auto& path : paths) {
        int square = indexPosition;
        bool allowed = true;
        for (int direction : path) {
            if (!canStep(square, direction)) {
                allowed = false;
                break;
            }
            square += direction;
        }
        if (allowed) result.push_back(square);
    }
    return result;
}

std::vector<int> cgMoveGenerator::EmulatePawnAt(int indexPosition, bool white) const {
    const int forward = white ? UP_ : DOWN_;
    std::vector<int> result;
    if (canStep(indexPosition, forward)) result.push_back(indexPosition + forward);
    const auto& startRow = white ? _whitePawnRow : _blackPawnRow;
    if (std::find(startRow.begin(), startRow.end(), indexPosition) != startRow.end()) {
        // The double step is bounded by the start row test alone, and its -1 closes the forward
        // run. A white pawn on 52 of an 8x8 board yields 44, 36, -1, -2, 43, 45; away from its
        // start row it has no -1.
        result.push_back(indexPosition + 2 * forward);
        result.push_back(-1);
    }
    result.push_back(-2);
    const std::vector<int> captures = white ? std::vector<int>{LEFT_UP_, RIGHT_UP_} : std::vector<int>{LEFT_DOWN_, RIGHT_DOWN_};
    for (int direction : captures) {
        if (canStep(indexPosition, direction)) result.push_back(indexPosition + direction);
    }
    return result;
}

}  // namespace chess

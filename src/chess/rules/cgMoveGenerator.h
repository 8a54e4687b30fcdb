#pragma once
// Geometry of one board size: where each kind of piece could go from a square
// of an empty board. Lists use -1 to end a ray and -2 to start a pawn's
// capture-only targets.
#include <cstdint>
#include <vector>

namespace chess {

class cgMoveGenerator {
public:
    cgMoveGenerator(int width, int height);

    std::vector<int> FindRayMoves(const std::vector<int>& directions, int indexPosition) const;
    std::vector<int> EmulateRookAt(int pos) const;
    std::vector<int> EmulateBishopAt(int pos) const;
    std::vector<int> EmulateQueenAt(int pos) const;
    std::vector<int> EmulateKingAt(int indexPosition) const;
    std::vector<int> EmulateKnightAt(int indexPosition) const;
    std::vector<int> EmulatePawnAt(int indexPosition, bool white) const;

    int8_t LEFT_;
    int8_t LEFT_DOWN_;
    int8_t DOWN_;
    int8_t RIGHT_DOWN_;
    int8_t RIGHT_;
    int8_t RIGHT_UP_;
    int8_t UP_;
    int8_t LEFT_UP_;
    std::vector<int> _leftDir;
    std::vector<int> _rightDir;
    std::vector<int> _rightBorder;
    std::vector<int> _leftBorder;
    std::vector<int> _whitePawnRow;
    std::vector<int> _blackPawnRow;
    uint8_t _maxCellIndex;

private:
    // The step test: false when the step would leave the board or wrap a side edge.
    bool canStep(int square, int direction) const;
    std::vector<int> queenDirections() const;
};

}  // namespace chess

#pragma once
// Evaluation constants, move weights and the five process-wide piece-square
// tables. Both colours read a table at the same square index (no mirroring).
// The tables may be replaced for boards of another size before a search; they
// are shared by every board, so nothing may replace them while a search runs.
#include <array>
#include <cstdint>
#include <vector>

namespace chess {

class cgValueModifiers {
public:
    static constexpr int32_t Value_Pawn = 1000;
    static constexpr int32_t Value_Rook = 5000;
    static constexpr int32_t Value_Knight = 3000;
    static constexpr int32_t Value_Bishop = 3150;
    static constexpr int32_t Value_Queen = 9000;
    static constexpr int32_t Value_King = 50000;
    static constexpr int16_t Value_CastlingLongRights = 15;
    static constexpr int16_t Value_CastlingShortRights = 22;
    static constexpr int8_t Value_Castle = 85;
    static constexpr int32_t Value_BishopPairBonus = 200;
    static constexpr int32_t Value_RookPairBonus = 200;

    static constexpr int8_t AlphaBeta_Weight_Capture = 127;
    static constexpr int8_t AlphaBeta_Weight_LongCastle = 30;
    static constexpr int8_t AlphaBeta_Weight_ShortCastle = 30;
    static constexpr int8_t AlphaBeta_Weight_Check = 50;
    static constexpr int8_t AlphaBeta_Strong_Delineation = 20;

    // Indexed by square index of the standard board (0 is a8, 63 is h1).
    static std::vector<int8_t> Positions_Pawn;
    static std::vector<int8_t> Positions_Knight;
    static std::vector<int8_t> Positions_Bishop;
    static std::vector<int8_t> Positions_Rook;
    static std::vector<int8_t> Positions_Queen;

    // The five tables, for whoever must look at or replace them all.
    static std::array<std::vector<int8_t>*, 5> positionTables() {
        return {&Positions_Pawn, &Positions_Knight, &Positions_Bishop, &Positions_Rook, &Positions_Queen};
    }
};

}  // namespace chess

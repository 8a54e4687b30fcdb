#include "game/table/InsufficientMaterial.h"

#include <cstdlib>

namespace game {

namespace {

constexpr int kPawn = 1;
constexpr int kRook = 2;
constexpr int kKnight = 3;
constexpr int kBishop = 4;
constexpr int kQueen = 5;

}  // namespace

bool InsufficientMaterial::isDraw(const std::vector<std::int8_t>& squares, int boardWidth) {
    if (boardWidth <= 0) return false;
    int knights = 0;
    int bishopsOnLight = 0;
    int bishopsOnDark = 0;
    for (size_t i = 0; i < squares.size(); ++i) {
        const int kind = std::abs(squares[i]);
        if (kind == kPawn || kind == kRook || kind == kQueen) return false;
        if (kind == kKnight) ++knights;
        if (kind == kBishop) {
            const int row = static_cast<int>(i) / boardWidth;
            const int file = static_cast<int>(i) % boardWidth;
            ((row + file) % 2 == 0 ? bishopsOnLight : bishopsOnDark) += 1;
        }
    }
    const int minors = knights + bishopsOnLight + bishopsOnDark;
    if (minors <= 1) return true;
    return knights == 0 && (bishopsOnLight == 0 || bishopsOnDark == 0);
}

}  // namespace game

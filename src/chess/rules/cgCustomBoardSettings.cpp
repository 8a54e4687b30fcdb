/*
 * Supplies starting placements from one static map keyed by size text such as "8x8". A lookup that
 * finds nothing generates a placement and stores it, so reading can change the map too. Placements
 * are row by row lists of signed piece codes, the negative side in the first rows.
 */
#include "chess/rules/cgCustomBoardSettings.h"

#include <algorithm>
#include <cmath>

namespace chess {

std::map<std::string, cgPlacement> cgCustomBoardSettings::PiecePlacements;

std::string cgCustomBoardSettings::GetKey(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

void cgCustomBoardSettings::AddPiecePlacement(int width, int height, cgPlacement placements) {
    // Because lookups store what they generate, a registration has to come before the first lookup
    // of its size to have an effect.
    PiecePlacements.try_emplace(GetKey(width, height), std::move(placements));
}

cgPlacement cgCustomBoardSettings::GetPiecePlacements(int width, int height) {
    const std::string key = GetKey(width, height);
    auto found = PiecePlacements.find(key);
    if (found != PiecePlacements.end()) return found->second;
    cgPlacement generated = GeneratePlacements_(width, height);
    // Only the pointer is copied, so the map and the caller share one list and a change made
    // through either is seen by both.
    PiecePlacements.emplace(key, generated);
    return generated;
}

cgPlacement cgCustomBoardSettings::GeneratePlacements_(int boardWidth, int boardHeight) {
    static const int8_t kBackRow[8] = {2, 3, 4, 5, 6, 4, 3, 2};
    // Halves round to the even neighbour, so an odd margin puts the extra file on the right.
    const int offset = std::max(0, static_cast<int>(std::nearbyint((boardWidth - 8) / 2.0)));
    auto placement = std::make_shared<std::vector<int8_t>>();
    placement->reserve(static_cast<size_t>(boardWidth * boardHeight));
    for (int row = 0; row < boardHeight; ++row) {
        for (int file = 0; file < boardWidth; ++file) {
            const int i = file - offset;
            int8_t code = 0;
            // A board narrower than eight files has offset 0 and loses the right end of the row:
            // width 6 keeps 2, 3, 4, 5, 6, 4.
            if (file >= offset && i < 8) {
                if (row == 1) {
                    code = -1;
                } else if (row == 0) {
                    code = static_cast<int8_t>(-kBackRow[i]);
                } else if (row == boardHeight - 1) {
                    code = kBackRow[i];
                } else if (row == boardHeight - 2) {
                    code = 1;
                }
            }
            placement->push_back(code);
        }
    }
    return placement;
}

}  // namespace chess

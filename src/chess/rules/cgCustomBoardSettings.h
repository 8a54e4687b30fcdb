#pragma once
// Starting placements by board size: registered by a caller, or generated with
// the standard pieces centred on the back rows.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace chess {

using cgPlacement = std::shared_ptr<std::vector<int8_t>>;

class cgCustomBoardSettings {
public:
    static std::string GetKey(int width, int height);
    // The first registration for a size stays; later ones change nothing.
    static void AddPiecePlacement(int width, int height, cgPlacement placements);
    // The same list object on every call for a size.
    static cgPlacement GetPiecePlacements(int width, int height);
    static cgPlacement GeneratePlacements_(int boardWidth, int boardHeight);

    static std::map<std::string, cgPlacement> PiecePlacements;
};

}  // namespace chess

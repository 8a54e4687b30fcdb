#pragma once
// Rows of tiles for choosing the board set and the pieces set, each tile showing a
// piece of its set, in one toggle group per kind.
#include "runtime/core/Vec2.h"

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class ImageSetCatalogue;

class SetTiles {
public:
    // Tiles of `size` centred on `centre`, `pitch` apart, each with its set's name below.
    static void boardRow(rt::Scene& scene, rt::GameObject& parent, const ImageSetCatalogue& sets, rt::Vec2 centre,
                         float size, float pitch);
    static void piecesRow(rt::Scene& scene, rt::GameObject& parent, const ImageSetCatalogue& sets, rt::Vec2 centre,
                          float size, float pitch);
};

}  // namespace game

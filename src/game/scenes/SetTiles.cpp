/*
 * Builds two rows of picture tiles, each row in a toggle group of its own. Both rows take the same
 * path: find the first x from the number of sets, make a tile, lay pictures on it, raise its
 * frames, attach the component that holds the set, then write the name below and step by the
 * pitch. The frames have to be raised after the pictures are added, as later siblings draw on top.
 */
#include "game/scenes/SetTiles.h"

#include <string>

#include "game/scenes/ImageSetCatalogue.h"
#include "game/scenes/UiKit.h"
#include "game/table/BoardImageSetToggle.h"
#include "game/table/PiecesImageSetToggle.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Toggle.h"
#include "runtime/gfx/ToggleGroup.h"

namespace game {

namespace {

// Index into a pieces set's sprites, where the white pieces run from the pawn at 6 to the king at
// 11.
constexpr int kWhiteKnight = 8;
const rt::Color kLightSquare{0.94f, 0.92f, 0.83f, 1};

// "BoardImageSetWood" -> "Wood".
std::string shortName(const std::string& setName, const std::string& prefix) {
    // Only a match at the very start counts; a name without the prefix is shown whole.
    return setName.rfind(prefix, 0) == 0 ? setName.substr(prefix.size()) : setName;
}

// Adds one image to a tile, with raycasts off so that a touch on the picture reaches the toggle
// beneath it.
rt::Image& picture(rt::Scene& scene, rt::GameObject& tile, rt::Vec2 position, rt::Vec2 size) {
    auto& image = UiKit::element(scene, tile, "Preview", {0.5f, 0.5f}, position, size).addComponent<rt::Image>();
    image.raycastTarget = false;
    return image;
}

// The frames go over the preview.
void framesOnTop(rt::GameObject& tile) {
    // The order matters: "Selected" goes last and so ends above "Frame".
    tile.findChild("Frame")->transform().setAsLastSibling();
    tile.findChild("Selected")->transform().setAsLastSibling();
}

// Centres the row: three tiles 100 apart around x = 0 start at 0 - 100 * 2 / 2 = -100 and end at
// 100.
float firstX(rt::Vec2 centre, size_t count, float pitch) {
    return centre.x - pitch * static_cast<float>(count - 1) / 2;
}

}  // namespace

// Four squares of the set, as they meet in a corner of the board.
void SetTiles::boardRow(rt::Scene& scene, rt::GameObject& parent, const ImageSetCatalogue& sets, rt::Vec2 centre,
                        float size, float pitch) {
    auto& group = scene.createObject("BoardSetGroup", &parent.transform()).addComponent<rt::ToggleGroup>();
    float x = firstX(centre, sets.boardSets().size(), pitch);
    for (BoardImageSet* set : sets.boardSets()) {
        const std::string name = shortName(set->gameObject().name(), "BoardImageSet");
        rt::Toggle& tile = UiKit::tile(scene, parent, "Board" + name, {x, centre.y}, size, group);
        // The 14 units leave a rim of 7 on each side for the frames; a tile of 94 gets squares of
        // 40.
        const float quarter = (size - 14) / 2;
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col) {
                // A set with 64 or more sprites has one per square, eight to a row, so the corner
                // uses 0, 1, 8 and 9. A smaller set alternates its first two: 0, 1 above 1, 0.
                const size_t index = set->sprites.size() >= 64 ? static_cast<size_t>(row * 8 + col)
                                                               : static_cast<size_t>((row + col) % 2);
                // A missing sprite leaves its quarter empty, while the rest of the tile is still
                // built.
                if (index >= set->sprites.size() || !set->sprites[index]) continue;
                // Row 0 is the upper one because y grows upwards: with quarter 40, the first
                // square sits at (-20, 20).
                rt::Vec2 at{(col - 0.5f) * quarter, (0.5f - row) * quarter};
                picture(scene, tile.gameObject(), at, {quarter, quarter}).sprite = *set->sprites[index];
            }
        }
        framesOnTop(tile.gameObject());
        tile.gameObject().addComponent<BoardImageSetToggle>().imageSet = set;
        UiKit::label(scene, parent, "Board" + name + "Name", name, {x, centre.y - size / 2 - 11}, {pitch, 18}, 13);
        x += pitch;
    }
}

// The white knight of the set on a light square.
void SetTiles::piecesRow(rt::Scene& scene, rt::GameObject& parent, const ImageSetCatalogue& sets, rt::Vec2 centre,
                         float size, float pitch) {
    auto& group = scene.createObject("PiecesSetGroup", &parent.transform()).addComponent<rt::ToggleGroup>();
    float x = firstX(centre, sets.piecesSets().size(), pitch);
    for (PiecesImageSet* set : sets.piecesSets()) {
        const std::string name = shortName(set->gameObject().name(), "PiecesImageSet");
        rt::Toggle& tile = UiKit::tile(scene, parent, "Pieces" + name, {x, centre.y}, size, group);
        // This square is made before the knight so that it lies behind it; the knight is 4 units
        // smaller, which leaves a light edge of 2 all round.
        picture(scene, tile.gameObject(), {0, 0}, {size - 14, size - 14}).color = kLightSquare;
        if (set->sprites.size() > kWhiteKnight && set->sprites[kWhiteKnight]) {
            picture(scene, tile.gameObject(), {0, 0}, {size - 18, size - 18}).sprite = *set->sprites[kWhiteKnight];
        }
        framesOnTop(tile.gameObject());
        tile.gameObject().addComponent<PiecesImageSetToggle>().imageSet = set;
        UiKit::label(scene, parent, "Pieces" + name + "Name", name, {x, centre.y - size / 2 - 11}, {pitch, 18}, 13);
        x += pitch;
    }
}

}  // namespace game

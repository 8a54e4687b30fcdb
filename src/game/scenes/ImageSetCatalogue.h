#pragma once
// Every selectable board and pieces set as a scene object named after the set
// ("BoardImageSetBasic", "PiecesImageSetBasic", ...), made once and kept across
// scene loads, so that a set chosen in one scene is still there in the next.
#include <string_view>
#include <vector>

#include "game/menus/BoardImageSet.h"
#include "game/menus/PiecesImageSet.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class Scene;
}

namespace game {

class ImageSetCatalogue : public rt::Component {
public:
    static constexpr const char* kObjectName = "ImageSets";

    // The catalogue of this run, made in `scene` the first time.
    static ImageSetCatalogue& ensure(rt::Scene& scene);

    // None for a name that is not a set.
    BoardImageSet* boardSet(std::string_view name) const;
    PiecesImageSet* piecesSet(std::string_view name) const;
    // In the order a player is offered them; the first is the default.
    const std::vector<BoardImageSet*>& boardSets() const { return boardSets_; }
    const std::vector<PiecesImageSet*>& piecesSets() const { return piecesSets_; }

    void awake() override;

private:
    void makeSets();

    static inline rt::Ref<ImageSetCatalogue> instance_;
    std::vector<BoardImageSet*> boardSets_;
    std::vector<PiecesImageSet*> piecesSets_;
};

}  // namespace game

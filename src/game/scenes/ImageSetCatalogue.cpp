/*
 * Turns the board and pieces looks of ArtLibrary into scene objects, one child per set, and finds
 * them again by object name. The first call of ensure creates the catalogue and fills both lists;
 * later calls return the same one while it lives, whichever scene is passed. The lists follow the
 * order of the names in ArtCatalogue.
 */
#include "game/scenes/ImageSetCatalogue.h"

#include "game/art/ArtCatalogue.h"
#include "game/scenes/ArtLibrary.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Singleton.h"

namespace game {

// The sets are made at once, not at the component's creation, so that a scene
// being built can hand them to its objects.
ImageSetCatalogue& ImageSetCatalogue::ensure(rt::Scene& scene) {
    if (!instance_) {
        auto& catalogue = scene.createObject(kObjectName).addComponent<ImageSetCatalogue>();
        // Stored here as well as claimed in awake, so the return below does not depend on when
        // awake runs.
        instance_ = &catalogue;
        catalogue.makeSets();
    }
    return *instance_;
}

void ImageSetCatalogue::awake() { rt::claimSingleton(*this, instance_); }

// Compares the names of the live objects, so renaming a set's object would make it impossible to
// find.
BoardImageSet* ImageSetCatalogue::boardSet(std::string_view name) const {
    for (BoardImageSet* set : boardSets_) {
        if (set->gameObject().name() == name) return set;
    }
    return nullptr;
}

PiecesImageSet* ImageSetCatalogue::piecesSet(std::string_view name) const {
    for (PiecesImageSet* set : piecesSets_) {
        if (set->gameObject().name() == name) return set;
    }
    return nullptr;
}

void ImageSetCatalogue::makeSets() {
    ArtLibrary& art = ArtLibrary::shared();
    for (const std::string& name : ArtCatalogue::boardSetNames()) {
        const ArtLibrary::BoardLook* look = art.board(name);
        // A name without a look in the library is skipped, so the list can be shorter than the
        // list of names.
        if (!look) continue;
        auto& set = scene().createObject(name, &transform()).addComponent<BoardImageSet>();
        // Only addresses are kept. The library must hold its sprites in place for as long as the
        // set is used.
        for (const rt::Sprite& sprite : look->sprites) set.sprites.push_back(&sprite);
        set.scaling = look->scaling;
        boardSets_.push_back(&set);
    }
    for (const std::string& name : ArtCatalogue::piecesSetNames()) {
        const ArtLibrary::PiecesLook* look = art.pieces(name);
        if (!look) continue;
        auto& set = scene().createObject(name, &transform()).addComponent<PiecesImageSet>();
        for (const rt::Sprite& sprite : look->sprites) set.sprites.push_back(&sprite);
        set.scaling = look->scaling;
        set.yOffset = look->yOffset;
        set.moveSound = look->moveSound;
        set.checkSound = look->checkSound;
        set.winSound = look->winSound;
        set.loseSound = look->loseSound;
        set.pickPieceSound = look->pickPieceSound;
        set.dropPieceSound = look->dropPieceSound;
        set.computerDoneMovingSound = look->computerDoneMovingSound;
        set.computerDoneThinkingSound = look->computerDoneThinkingSound;
        set.attackSound = look->attackSound;
        piecesSets_.push_back(&set);
    }
}

}  // namespace game

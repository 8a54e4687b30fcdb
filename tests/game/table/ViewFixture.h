/*
 * Prepares a scene in which piece and square views can be tested directly. The constructor sets up
 * the camera and twelve distinguishable sprites, then a test calls makeSquare for each square it
 * needs and makePiece to put a piece on one. The objects live in the scene, while the sprites
 * belong to the fixture and the piece set points to them.
 */
#pragma once
// Square and piece views on a small board of their own, without a controller: a
// camera at the usual place, square objects with their four overlays and touch box,
// and piece objects made like the board scene's piece template.
#include <memory>
#include <string>
#include <vector>

#include "HeadlessTest.h"
#include "game/menus/PiecesImageSet.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/BoxCollider.h"
#include "runtime/gfx/BoxCollider2D.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/gfx/Texture.h"

namespace game::test {

// At the default 128 pixels per unit, a sprite of 128 pixels covers exactly one board cell.
inline rt::Sprite solidSprite(int pixels, std::uint32_t rgba, float pixelsPerUnit = 128) {
    std::vector<std::uint32_t> data(static_cast<size_t>(pixels) * pixels, rgba);
    return rt::Sprite::of(rt::Texture::fromPixels(pixels, pixels, std::move(data)), pixelsPerUnit);
}

class ViewFixture : public HeadlessTest {
protected:
    // The sorting order of a piece at rest; tests compare the raised order of a moving piece with
    // it.
    static constexpr int kPieceOrder = 10;

    ViewFixture() {
        auto& cameraObject = scene().createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -50});
        camera = &cameraObject.addComponent<rt::Camera>();
        for (int i = 0; i < 12; ++i) {
            // Gives each sprite its own colour, from 0x11101000 for the first to 0x1c101000 for
            // the last, so a wrong one cannot pass for the right one.
            pieceSprites.push_back(solidSprite(128, 0x10101000u + static_cast<std::uint32_t>(i + 1) * 0x01000000u));
        }
        // Addresses are taken only once the vector is complete, since adding to it could move its
        // elements. It must not grow afterwards.
        for (const rt::Sprite& s : pieceSprites) set.sprites.push_back(&s);
    }

    // A square of the standard board: file 'a'..'h', rank 1..8, centred on its cell.
    cgSquareScriptOrv& makeSquare(const std::string& name, float overlayScale = 1) {
        auto& o = scene().createObject(name);
        const int file = name[0] - 'a' + 1;
        const int rank = name[1] - '0';
        // Puts the middle of the board at the origin: e2 is file 5, rank 2 and lands at (0.5,
        // -2.5).
        o.transform().setPosition({file - 4.5f, rank - 4.5f, 0});
        auto& sprite = o.addComponent<rt::SpriteRenderer>();
        sprite.sprite = squareSprite;
        sprite.color = {0.9f, 0.9f, 0.8f, 1};
        o.addComponent<rt::BoxCollider>();
        // The overlays are children found by name, here and in shown, so the spelling matters.
        for (const char* overlay : {"Highlighter", "Highlighter2", "SelectedHighlighter", "CheckHighlighter"}) {
            auto& child = scene().createObject(overlay, &o.transform());
            child.addComponent<rt::SpriteRenderer>().sprite = squareSprite;
            child.transform().setLocalScale({overlayScale, overlayScale, 1});
        }
        auto& view = o.addComponent<cgSquareScriptOrv>();
        view.uniqueName = name;
        view.rowNumber = rank;
        view.colNumber = file;
        return view;
    }

    cgChessPieceScriptOrv& makePiece(cgChessPieceScript::Type type, cgSquareScriptOrv& on) {
        auto& o = scene().createObject("ChessPiece");
        o.transform().setPosition({0, 0, 40});
        o.addComponent<rt::SpriteRenderer>().sortingOrder = kPieceOrder;
        o.addComponent<rt::BoxCollider2D>();
        auto& piece = o.addComponent<cgChessPieceScriptOrv>();
        // The square and the set come before the type, because SetType picks its sprite from the
        // set.
        piece.StartAtSquare(&on);
        piece.SetSpriteSet(&set);
        piece.SetType(type);
        return piece;
    }

    // The name must be one of the four that makeSquare creates, as the result of find is used
    // without a null check.
    static bool shown(const cgSquareScriptOrv& square, const char* overlay) {
        return square.transform().find(overlay)->gameObject().activeSelf();
    }

    rt::Camera* camera = nullptr;
    rt::Sprite squareSprite = solidSprite(128, 0xddddccffu);
    std::vector<rt::Sprite> pieceSprites;
    // Created before the constructor body runs, which fills its sprite list.
    PiecesImageSet& set = scene().createObject("PiecesImageSetTest").addComponent<PiecesImageSet>();
};

}  // namespace game::test

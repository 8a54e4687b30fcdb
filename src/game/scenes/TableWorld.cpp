#include "game/scenes/TableWorld.h"

#include <string>

#include "game/art/ArtCatalogue.h"
#include "game/scenes/ArtLibrary.h"
#include "game/table/cgChessPieceScriptOrv.h"
#include "game/table/cgSquareScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/BoxCollider.h"
#include "runtime/gfx/BoxCollider2D.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/ParticleSystem.h"
#include "runtime/gfx/SpriteRenderer.h"

namespace game {

namespace {

constexpr float kHalfFrame = 4 + TableWorld::kBorderWidth;

// Captured pieces, in lines just outside the frame, starting at one of its corners.
constexpr float kCapturedScale = 0.56f;
// All 16 pieces of a colour fit along the frame, and the tallest pieces (about 93% of their
// sprite) still stand apart in a column.
constexpr float kCapturedStep = 0.55f;
constexpr float kCapturedLine = kHalfFrame + 0.08f + kCapturedScale / 2;
constexpr float kCapturedStart = -kHalfFrame + kCapturedScale / 2;
constexpr float kCapturedReach = kCapturedLine + kCapturedScale / 2;

// What must fit on the screen, in board units. Upright: the frame's width with a margin,
// and above and below the captured rows a strip of about 3 units for the interface (menu
// button and message above, the thinking line below), enough on tablets too. Wide: the
// frame's height, and beside the captured columns a column of interface on each side.
constexpr float kUprightWidth = 2 * kHalfFrame + 0.3f;
constexpr float kUprightHeight = 16;
constexpr float kWideWidth = 16.7f;
constexpr float kWideHeight = 9.4f;
constexpr float kWideHeightNoBorder = 8.6f;
static_assert(kUprightHeight / 2 - kCapturedReach > 2.9f && kWideWidth / 2 - kCapturedReach > 3.3f);

const rt::Color kBackground{0.13f, 0.15f, 0.17f, 1};
// The legal-target overlay is white; this tints it.
const rt::Color kLegalTarget{0.35f, 0.8f, 0.45f, 0.85f};

rt::SpriteRenderer& spriteOn(rt::GameObject& o, const rt::Sprite& sprite, int order) {
    auto& r = o.addComponent<rt::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
    return r;
}

void addFitBounds(rt::Scene& scene, rt::GameObject& board, const char* name, float width, float height) {
    auto& o = scene.createObject(name, &board.transform());
    auto& box = o.addComponent<rt::BoxCollider2D>();
    box.size = {width, height};
    // Bounds are read by the fit, never touched.
    box.setEnabled(false);
}

void addSquares(rt::Scene& scene, rt::GameObject& holder) {
    const ArtLibrary::Overlays& overlays = ArtLibrary::shared().overlays();
    const rt::Sprite* overlaySprites[] = {&overlays.lastMove, &overlays.legalTarget, &overlays.selected, &overlays.check};
    const char* overlayNames[] = {"Highlighter", "Highlighter2", "SelectedHighlighter", "CheckHighlighter"};
    // Square views run as the board lists its squares: a8 first, h1 last.
    for (int rank = 8; rank >= 1; --rank) {
        for (int file = 1; file <= 8; ++file) {
            std::string name{static_cast<char>('a' + file - 1), static_cast<char>('0' + rank)};
            auto& o = scene.createObject(name, &holder.transform());
            o.transform().setLocalPosition({file - 4.5f, rank - 4.5f, 0});
            o.addComponent<rt::SpriteRenderer>().sortingOrder = TableWorld::kSquareOrder;
            o.addComponent<rt::BoxCollider>();
            auto& square = o.addComponent<cgSquareScriptOrv>();
            square.uniqueName = name;
            square.rowNumber = rank;
            square.colNumber = file;
            square.legalMoveToColor = kLegalTarget;
            for (int i = 0; i < 4; ++i) {
                auto& overlay = scene.createObject(overlayNames[i], &o.transform());
                spriteOn(overlay, *overlaySprites[i], TableWorld::kOverlayOrder + i);
            }
        }
    }
}

}  // namespace

TableWorld::Objects TableWorld::build(rt::Scene& scene) {
    Objects made;
    auto& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, kCameraZ});
    made.camera = &cameraObject.addComponent<rt::Camera>();
    made.camera->orthographicSize = 5;
    made.camera->backgroundColor = kBackground;

    // What the drag ray meets off the board.
    auto& surface = scene.createObject("Table");
    surface.transform().setPosition({0, 0, kPieceZ + 5});
    surface.addComponent<rt::BoxCollider>().size = {60, 60, 0.1f};

    made.board = &scene.createObject("ChessBoard");
    addFitBounds(scene, *made.board, "FitBounds", kUprightWidth, kUprightHeight);
    addFitBounds(scene, *made.board, "FitBounds2", kUprightWidth, kUprightHeight);
    addFitBounds(scene, *made.board, "FitBoundsH", kWideWidth, kWideHeight);
    addFitBounds(scene, *made.board, "FitBoundsH2", kWideWidth, kWideHeightNoBorder);

    made.border = &scene.createObject("Border", &made.board->transform());
    made.border->transform().setLocalPosition({0, 0, 1});
    made.border->addComponent<rt::SpriteRenderer>().sortingOrder = kBorderOrder;

    made.squares = &scene.createObject("Squares", &made.board->transform());
    addSquares(scene, *made.squares);
    made.pieces = &scene.createObject("Pieces", &made.board->transform());

    made.attackParticles = &scene.createObject("AttackParticles");
    auto& particles = made.attackParticles->addComponent<rt::ParticleSystem>();
    particles.sortingOrder = kParticleOrder;
    particles.sprite = ArtLibrary::shared().overlays().particle;
    particles.maxParticles = 48;
    particles.duration = 0.35;
    particles.rateOverTime = 0;
    particles.burstCount = 24;
    particles.startLifetime = 0.7f;
    particles.startSpeed = 2.2f;
    particles.startSize = 0.35f;
    particles.endSize = 0.05f;
    particles.gravity = {0, -3, 0};
    return made;
}

CapturedPiecesLayout TableWorld::capturedPieces() {
    CapturedPiecesLayout layout;
    layout.whiteUpright = {{kCapturedStart, kCapturedLine, 0}, {kCapturedStep, 0, 0}};
    layout.blackUpright = {{kCapturedStart, -kCapturedLine, 0}, {kCapturedStep, 0, 0}};
    layout.whiteWide = {{-kCapturedLine, kCapturedStart, 0}, {0, kCapturedStep, 0}};
    layout.blackWide = {{kCapturedLine, kCapturedStart, 0}, {0, kCapturedStep, 0}};
    layout.scale = kCapturedScale;
    return layout;
}

rt::Prefab TableWorld::piecePrefab() {
    return {"ChessPiece", [](rt::GameObject& o) {
                o.transform().setLocalPosition({0, 0, kPieceZ});
                o.addComponent<rt::SpriteRenderer>().sortingOrder = kPieceOrder;
                o.addComponent<rt::BoxCollider2D>();
                o.addComponent<cgChessPieceScriptOrv>();
            }};
}

}  // namespace game

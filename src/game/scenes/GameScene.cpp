/*
 * Assembles the board scene: helpers build the managers, world, interface and dialogs, and the
 * rest of build wires their results into the board's controller. The order follows the
 * dependencies: the options dialog needs the image sets and the interface's canvas, the hub needs
 * the dialog, and the controller needs the hub. The dialog's own links to the hub and the
 * controller run the other way, so they are set once those exist.
 */
#include "game/scenes/GameScene.h"

#include <memory>

#include "chess/rules/cgBoard.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/ChessUIEVents.h"
#include "game/scenes/ArtLibrary.h"
#include "game/scenes/BoardBorder.h"
#include "game/scenes/BoardMenuPanel.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "game/scenes/GameMenu.h"
#include "game/scenes/MainMenuReturn.h"
#include "game/scenes/SceneManagers.h"
#include "game/scenes/ShellObjects.h"
#include "game/scenes/TableInterface.h"
#include "game/scenes/TableWorld.h"
#include "game/shell/AdMobController.h"
#include "game/shell/ChessScreenController.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/table/cgEngineOrv.h"
#include "game/table/cgFitToScreen.h"
#include "game/table/cgGameOverScriptOrv.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/ParticleSystem.h"

namespace game {

namespace {

// The sets the scene starts with: those chosen in this run, else the stored names, else the defaults.
BoardImageSet* startingBoardSet(const ImageSetCatalogue& sets) {
    // A choice made in this run wins over the stored name, even where the two differ.
    if (BoardImageSet* chosen = ChessLevelManager::selectedBoardImageSet.get()) return chosen;
    if (BoardImageSet* stored = sets.boardSet(ChessLevelManager::GetSelectedBoardImageSetName())) return stored;
    // Calling front on an empty list is undefined, hence the check; with no sets at all the result
    // is null.
    return sets.boardSets().empty() ? nullptr : sets.boardSets().front();
}

PiecesImageSet* startingPiecesSet(const ImageSetCatalogue& sets) {
    if (PiecesImageSet* chosen = ChessLevelManager::selectedPiecesImageSet.get()) return chosen;
    if (PiecesImageSet* stored = sets.piecesSet(ChessLevelManager::GetSelectedPiecesImageSetName())) return stored;
    return sets.piecesSets().empty() ? nullptr : sets.piecesSets().front();
}

}  // namespace

void GameScene::registerIn(rt::SceneManager& scenes) { scenes.registerScene(kName, build); }

void GameScene::build(rt::Scene& scene) {
    SceneManagers::add(scene, ArtLibrary::shared().music().gameTheme);
    ShellObjects::addTo(scene);
    scene.createObject("ScreenController").addComponent<ChessScreenController>().shouldHandlePause = true;
    // Needed before the options dialog, which shows the sets as tiles, and again below for the
    // starting sets.
    const ImageSetCatalogue& sets = ImageSetCatalogue::ensure(scene);
    TableWorld::Objects world = TableWorld::build(scene);
    TableInterface::Objects ui = TableInterface::build(scene);
    BoardMenuPanel& menu = BoardMenuPanel::build(scene, *ui.canvas, sets, ui.movesView);
    ChessUIEVents& hub = GameMenu::build(scene, *ui.movesView, menu.gameObject(), *ui.menuButton);
    // Until this is set, the dialog's New game and Main menu buttons do nothing.
    menu.uiEvents = &hub;

    rt::GameObject& board = *world.board;
    auto& fit = board.addComponent<cgFitToScreen>();
    fit.theCamera = world.camera;
    fit.maxScaling = TableWorld::kMaxScaling;
    // Passed as a function, not a number, so the banner's height can be asked for again whenever
    // it changes during play.
    fit.coveredTop = [] { return AdMobController::TopBannerHeight(); };

    auto& engine = board.addComponent<cgEngineOrv>();
    engine.engineMoveIndicator = ui.thinkingIndicator;
    // The controller receives this same bar as engineProgressBar, so both refer to one object.
    engine.engineLoadBar = ui.progressBar;

    // The fields below are filled after the component has been added, so it cannot read them
    // during addComponent.
    auto& controller = board.addComponent<cgChessBoardScriptOrv>();
    controller.uiEvents = &hub;
    // Enables the dialog's Take back button, which is ignored while board is null.
    menu.board = &controller;
    // The hub and the controller share this popup; the controller knows it as preGameOverPopup.
    hub.winGamePopup = ui.popup;
    controller.displayAs3d = false;
    controller._abstractBoard = std::make_shared<chess::cgBoard>();
    controller.chessSquareHolder = world.squares;
    controller.chessPieceHolder = world.pieces;
    controller.ChessPiecePrefab = TableWorld::piecePrefab();
    // A prefab here is a name and a function that equips the new object: what is made from this
    // one carries a MainMenuReturn.
    controller.MainMenuPrefab = {"MainMenu", [](rt::GameObject& o) { o.addComponent<MainMenuReturn>(); }};
    // The target is the object that holds the controller itself.
    controller.flipTarget = &board;
    controller.borderSpriteContainer = world.border;
    controller.capturedPiecesLayout = TableWorld::capturedPieces();
    // Reads the layout assigned just above, so that line must come first and give a non-null
    // layout. Both sides begin with the wide arrangement.
    controller.whiteDeadPiecesLocation = controller.capturedPiecesLayout->whiteWide.first;
    controller.blackDeadPiecesLocation = controller.capturedPiecesLayout->blackWide.first;
    controller.engineProgressBar = ui.progressBar;
    controller.attackParticles = world.attackParticles->getComponent<rt::ParticleSystem>();
    // Copies the field set on the line before, so the order of the two matters.
    controller.attackParticleSpriteRendererTarget = controller.attackParticles;
    controller.messageLabel = ui.message;
    controller.orvLog = ui.movesText;
    controller.menuButton = ui.menuButton;
    controller.preGameOverPopup = ui.popup;
    controller.preGameOverPopupText = ui.popupText;
    controller.preGameWinWinnerImage = ui.winnerImage;
    controller._gameOverScreen = ui.gameOverScreen;

    const ArtLibrary::InterfaceClips& clips = ArtLibrary::shared().interfaceClips();
    // These two sounds belong to the interface and are the same for every pieces set; the four
    // further down come from the chosen set.
    controller.winGameSound = clips.winGameSound;
    controller.kingCapturedSound = clips.kingCapturedSound;
    controller.boardImageSet = startingBoardSet(sets);
    controller.piecesImageSet = startingPiecesSet(sets);
    // With no pieces set, the controller keeps whatever values these four sounds already have.
    if (PiecesImageSet* pieces = controller.piecesImageSet) {
        controller.moveSound = pieces->moveSound;
        controller.checkSound = pieces->checkSound;
        controller.winSound = pieces->winSound;
        controller.loseSound = pieces->loseSound;
    }
    // BoardBorder does nothing while its board is null. If it wakes before this assignment, its
    // next update picks up the border of the set chosen above.
    world.border->addComponent<BoardBorder>().board = &controller;

    cgChessBoardScriptOrv* table = &controller;
    // The button object must carry an rt::Button, since the result is used without a check. The
    // listener holds a plain pointer, so the controller has to exist for as long as the button can
    // be clicked.
    ui.popupContinueButton->getComponent<rt::Button>()->onClick.add([table] { table->ShowGameOverScreen(); });
}

}  // namespace game

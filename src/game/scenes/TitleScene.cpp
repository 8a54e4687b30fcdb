/*
 * Builds the whole title scene in one pass: managers, camera, controllers, one canvas with the
 * panels under it, and last the screen table the ScreenUIManager works from. Button callbacks hold
 * raw pointers to the manager, the hub and the policy link, so those components are created before
 * the panels whose buttons call them. The finished panels then go back to the manager as its
 * popup, its options buttons and its screen list. Resuming a saved game bypasses those screens: it
 * sets two static fields and loads the loading scene directly.
 */
#include "game/scenes/TitleScene.h"

#include <vector>

#include "game/menus/ScreenUIManager.h"
#include "game/menus/UIEvents.h"
#include "game/prompts/PolicyLink.h"
#include "game/prompts/RateDialogChecker.h"
#include "game/scenes/ArtLibrary.h"
#include "game/scenes/HubDialogs.h"
#include "game/scenes/ImageSetCatalogue.h"
#include "game/scenes/OptionsScreen.h"
#include "game/scenes/OrientationLayout.h"
#include "game/scenes/SceneManagers.h"
#include "game/scenes/ShellObjects.h"
#include "game/scenes/TitlePanels.h"
#include "game/scenes/TurningCanvasFit.h"
#include "game/shell/ChessScreenController.h"
#include "game/shell/LoadingScreenController.h"
#include "game/table/SavedGameFile.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/ui/DialogLook.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/RectTransform.h"

namespace game {

namespace {

using Look = DialogLook;
using Action = TitlePanels::Action;

void addCamera(rt::Scene& scene) {
    auto& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    auto& camera = eye.addComponent<rt::Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = Look::kBackground;
}

// A null panel gives an entry with an id but a null rect, which is how ids without a panel in this
// scene get into the table.
ScreenUIManager::Screen screenOf(const char* id, rt::GameObject* panel) {
    return {id, panel ? panel->getComponent<rt::RectTransform>() : nullptr, {}};
}

// The unfinished game of the last visit goes on, through the loading scene like a new one.
void resume() {
    // Both statics are set before the load is requested, because they carry the choice across the
    // scene change.
    cgChessBoardScriptOrv::resumeOnOpen = true;
    LoadingScreenController::nextSceneName = "GameScene";
    rt::SceneManager::current().load("LoadingScene");
}

}  // namespace

// Hands over the build function itself, so nothing is created until the scene manager calls it.
void TitleScene::registerIn(rt::SceneManager& scenes) { scenes.registerScene(kName, build); }

void TitleScene::build(rt::Scene& scene) {
    SceneManagers::add(scene, ArtLibrary::shared().music().titleTheme);
    ShellObjects::addTo(scene);
    addCamera(scene);
    scene.createObject("ScreenController").addComponent<ChessScreenController>();
    auto& hub = scene.createObject("UIEvents").addComponent<UIEvents>();
    auto& checker = scene.createObject("RateDialogChecker").addComponent<RateDialogChecker>();
    checker.number_of_runs_per_prompt = 5;
    checker.manual_tracking = false;
    auto& link = scene.createObject("PolicyLink").addComponent<PolicyLink>();

    const ImageSetCatalogue& sets = ImageSetCatalogue::ensure(scene);
    auto& canvasObject = scene.createObject("Interface");
    canvasObject.addComponent<rt::Canvas>();
    canvasObject.addComponent<TurningCanvasFit>();
    auto& layout = canvasObject.addComponent<OrientationLayout>();
    auto& manager = scene.createObject("ScreenUIManager").addComponent<ScreenUIManager>();
    manager.screenTransitionSpeed = kScreenTransitionMilliseconds;
    manager.overlayCanvas = &canvasObject;
    // The callbacks copy these pointers and run after build has returned, so they hold only while
    // the components stay alive at the same address.
    ScreenUIManager* m = &manager;
    UIEvents* h = &hub;
    PolicyLink* policy = &link;

    std::vector<TitlePanels::Action> mainActions{
        {"PlayButton", "Play", Look::kPrimary, [m] { m->OnPlayButtonClicked(); }},
        {"OptionsButton", "Options", Look::kSecondary, [m] { m->OnOptionsButtonClicked(); }},
        {"HelpButton", "Help", Look::kSecondary, [m] { m->OnHelpButtonClicked(); }},
        {"StatisticsButton", "Statistics", Look::kSecondary, [m] { m->ShowStatDialog(); }}};
    // Play still leads through the options screen to a new game.
    if (SavedGameFile::exists()) {
        // Inserting at index 1 gives Play, Resume, Options, Help, Statistics, so Play stays first
        // as titleScreen expects. The saved game is looked for only here, while the scene is
        // built; without one the list keeps its four entries.
        mainActions.insert(mainActions.begin() + 1, {"ResumeButton", "Resume", Look::kPrimary, resume});
    }
    rt::GameObject& title = TitlePanels::titleScreen(
        scene, canvasObject, layout, mainActions,
        {{"GDPRButton", "Ad choices", Look::kSecondary, [m] { m->OnGDPRButtonClicked(); }},
         {"PrivacyButton", "Privacy", Look::kSecondary, [policy] { policy->OpenLink(); }},
         {"WebButton", "More games", Look::kSecondary, [m] { m->OnWebButtonClicked(); }}});
    OptionsScreen::Objects options = OptionsScreen::build(scene, canvasObject, layout, sets, manager);
    rt::GameObject& help = TitlePanels::helpScreen(scene, canvasObject, layout, [m] { m->OnHelpBackButtonClicked(); });
    rt::GameObject& loading = TitlePanels::loadingScreen(scene, canvasObject);
    // Closing goes to the manager, but the reset goes to the hub. The popup is kept in statDialog
    // and has no entry in the screens list.
    manager.statDialog = &TitlePanels::statisticsPopup(
        scene, canvasObject, layout, [m] { m->HideStatDialog(); }, [h] { h->ShowResetGameConfirmDialog(); });
    manager.optionsDialogBackButton = options.backButton;
    manager.optionsDialogContinueButton = options.continueButton;
    HubDialogs::build(scene, canvasObject, *h);

    // Four ids have a panel here: title, options, help and loading. The other six are listed with
    // a null rect, so code that walks this list must check the rect before using it.
    manager.screens = {screenOf(ScreenUIManager::TitleScreenId, &title),
                       screenOf(ScreenUIManager::OptionsScreenId, options.screen),
                       screenOf(ScreenUIManager::HelpScreenId, &help),
                       screenOf(ScreenUIManager::LoadingScreenId, &loading),
                       screenOf(ScreenUIManager::BlankScreenId, nullptr),
                       screenOf(ScreenUIManager::BoardScreenId, nullptr),
                       screenOf(ScreenUIManager::CategoryListScreenId, nullptr),
                       screenOf(ScreenUIManager::LevelListScreenId, nullptr),
                       screenOf(ScreenUIManager::NextLevelScreenId, nullptr),
                       screenOf(ScreenUIManager::TutorialPopupScreenId, nullptr)};
}

}  // namespace game
